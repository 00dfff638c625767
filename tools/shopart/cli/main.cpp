// shopart: writes the templates and pictures of the shop, theme and gold box screens into the
// content folder.
//   shopart <content folder>
#include <iostream>
#include <string>

#include "tools/shopart/ShopArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: shopart <content folder>\n";
        return 2;
    }
    std::string error;
    if (!tools::ShopArt::WriteAll(argv[1], error)) {
        std::cerr << "shopart: " << error << "\n";
        return 1;
    }
    return 0;
}
