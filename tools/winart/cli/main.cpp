// winart: writes the templates and pictures of the screens after a win into the content folder.
//   winart <content folder>
#include <iostream>
#include <string>

#include "tools/winart/WinArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: winart <content folder>\n";
        return 2;
    }
    std::string error;
    if (!tools::WinArt::WriteAll(argv[1], error)) {
        std::cerr << "winart: " << error << "\n";
        return 1;
    }
    return 0;
}
