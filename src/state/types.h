// The plain types of the program-wide variables.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>

using byte = uint8_t;
using word = uint16_t;

// A text file of the program: its name, and the stream while it is open.
struct TTextFile {
  std::string Name;
  std::fstream Stream;
};

// A routine without arguments that draws the connection of the last calculation.
using TDrawingRoutine = void (*)();
