// orvane-survey FOLDER: writes what the localiser needs on the plaza, the locations' databases and the two models.

#include <cstdio>
#include <exception>

#include "sim/plaza/Locations.h"
#include "survey/Survey.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: orvane-survey FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Packed" / "SpatialPositioning";
        for (const Sim::Plaza::Location& location : Sim::Plaza::Locations) {
            Tools::Survey(location).Write(folder / "Locations" / location.name);
        }
        Tools::WriteModel(folder / "Models" / "extractor.model");
        Tools::WriteModel(folder / "Models" / "matcher.model");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvane-survey: %s\n", error.what());
        return 1;
    }
}
