// themeart: writes the theme catalogue, background layers and thumbnails into the content folder.
//   themeart <content folder>
#include <iostream>
#include <string>

#include "tools/themeart/ThemeArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: themeart <content folder>\n";
        return 2;
    }
    std::string error;
    if (!tools::ThemeArt::WriteAll(argv[1], error)) {
        std::cerr << "themeart: " << error << "\n";
        return 1;
    }
    return 0;
}
