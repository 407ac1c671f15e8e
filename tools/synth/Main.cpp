/*
 * Reads a score, synthesises it and writes a WAV file, opening the output only once all its bytes
 * are ready, so a score that fails leaves an existing file as it was.
 */
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "synth/Synthesiser.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: orvane-synth SCORE WAV\n";
        return 2;
    }
    try {
        std::ifstream score(argv[1]);
        if (!score) throw std::runtime_error("cannot be read");
        const std::string bytes = Tools::ToWav(Tools::Synthesise(Tools::Score::Parse(score)));
        // The flush forces out buffered bytes, so a full disk is noticed here and not lost in the
        // destructor.
        if (!(std::ofstream(argv[2], std::ios::binary) << bytes << std::flush)) {
            throw std::runtime_error(std::string("cannot be written to ") + argv[2]);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
