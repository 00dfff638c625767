// The bundler's command line: bundler CONTENT PACKED_DATA RESOURCES SERVER.
#include <cstdio>

#include "tools/bundler/BundleBuilder.h"

int main(int argc, char** argv) {
    // Exit code 2 marks wrong usage, 1 a failed build.
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: bundler CONTENT_FOLDER PACKED_DATA_FOLDER RESOURCES_FOLDER SERVER_FOLDER\n");
        return 2;
    }
    // Filled by position, so the arguments must keep the order of the options' fields: content,
    // data, resources, server.
    tools::BundleBuilder builder({argv[1], argv[2], argv[3], argv[4]});
    if (!builder.Build()) {
        std::fprintf(stderr, "bundler: %s\n", builder.error().c_str());
        return 1;
    }
    std::printf("bundler: %zu bundles\n", builder.bundles().size());
    return 0;
}
