/*
 * Gathers the list and the folders before opening the archive, so a name clash or an unreadable
 * list ends with 1 and leaves an existing archive alone, while missing arguments end with 2.
 */
#include <exception>
#include <iostream>

#include "pack/PackingList.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: orvane-pack ARCHIVE LIST [FOLDER...]\n"
                     "Packs the files of LIST (a name, a tab and a file on each line) and all that the folders hold.\n";
        return 2;
    }
    try {
        Tools::PackingList list;
        list.AddListed(argv[2]);
        for (int folder = 3; folder < argc; ++folder) list.AddFolder(argv[folder]);
        list.Pack(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
