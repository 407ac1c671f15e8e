// orvane-scan FOLDER: writes the mesh of each of the plaza's locations, at its place in the app archive.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "scan/Glb.h"
#include "scan/Scan.h"
#include "sim/plaza/model/Model.h"

// A failure stops the run at that location; the files written before it stay.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: orvane-scan FOLDER");

    const Sim::Plaza::Model plaza = Sim::Plaza::BuildModel();
    for (const Sim::Plaza::Location& location : Sim::Plaza::Locations) {
        const auto folder = std::filesystem::path(argv[1]) / "Packed/SpatialPositioning/Locations" / location.name;
        // An ofstream makes no folders, so this has to come before the open.
        create_directories(folder);
        std::ofstream file;
        // Set before opening, so that a failed open, write or close throws and ends the run with
        // 1.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(folder / "meshCompressed.glb", std::ios::binary);
        file << Tools::EncodeGlb(Tools::Scan(plaza.solids, location), std::string(location.name) + "Scan");
        // Closing by hand lets a failed last write throw; the destructor would swallow it.
        file.close();
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
