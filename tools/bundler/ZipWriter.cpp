/*
 * Builds a zip archive in memory with libzip. Write opens an archive over an empty buffer, adds
 * the entries with fixed settings, closes the archive to produce the bytes and then reads them
 * back out of the buffer, which is held by an extra reference so that it outlives the archive.
 */
#include "tools/bundler/ZipWriter.h"

#include <zip.h>

namespace tools {
namespace {

// 1 January 2024, 00:00, in MS-DOS form: a fixed stamp instead of the build time.
constexpr zip_uint16_t kDosDate = ((2024 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;
// Unix permissions sit in the upper 16 bits of the attributes: a regular file, rw-r--r--.
constexpr zip_uint32_t kRegularFileMode = 0100644u << 16;

std::string ErrorText(zip_error_t* error) {
    // Copied out because the text belongs to the error object, which the callers finalise next.
    std::string text = zip_error_strerror(error);
    return text;
}

} // namespace

std::optional<std::vector<uint8_t>> ZipWriter::Write(const std::vector<Entry>& entries, std::string& error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (buffer == nullptr) {
        error = ErrorText(&zerr);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    // Closing the archive drops its reference to the buffer; this one keeps the result readable
    // afterwards.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr);
    if (archive == nullptr) {
        error = ErrorText(&zerr);
        zip_error_fini(&zerr);
        zip_source_free(buffer);
        return std::nullopt;
    }
    zip_error_fini(&zerr);
    for (const auto& [name, bytes] : entries) {
        // The last 0 leaves the bytes with the caller: libzip reads them at zip_close, so the
        // entries must live until then.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            data == nullptr ? -1
                            : zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0 ||
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kDosTime, kDosDate, 0) != 0 ||
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             kRegularFileMode) != 0) {
            // A successful add hands the source to the archive, so it is freed here only if the
            // add failed.
            if (data != nullptr && index < 0) zip_source_free(data);
            error = "cannot add " + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            return std::nullopt;
        }
    }
    if (zip_close(archive) != 0) {
        error = std::string("cannot finish the archive: ") + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        out.resize(stat.size);
        const zip_int64_t n = zip_source_read(buffer, out.data(), out.size());
        zip_source_close(buffer);
        if (n < 0 || static_cast<zip_uint64_t>(n) != stat.size) out.clear();
    }
    zip_source_free(buffer);
    // A failed or short read leaves out empty, which is reported as an error.
    if (out.empty()) {
        error = "cannot read the finished archive";
        return std::nullopt;
    }
    return out;
}

} // namespace tools
