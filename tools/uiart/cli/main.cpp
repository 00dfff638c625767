// uiart: writes the UI pictures into the content folders that ship them.
//   uiart <content folder>
#include <iostream>
#include <string>

#include "tools/uiart/UiArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: uiart <content folder>\n";
        return 2;
    }
    std::string error;
    if (!tools::UiArt::WriteAll(argv[1], error)) {
        std::cerr << "uiart: " << error << "\n";
        return 1;
    }
    return 0;
}
