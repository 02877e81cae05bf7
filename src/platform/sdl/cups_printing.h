// Printing through CUPS: the destinations to choose from and sending a PDF to one.
#pragma once
#include <string>
#include <vector>

namespace plat::sdl {

struct PrintDestination {
  std::string name, instance;  // instance is empty for the plain destination
  bool isDefault = false;
  std::string Label() const;  // "name" or "name/instance"
};

// Every destination CUPS knows, the default first; empty when there is none or the
// scheduler cannot be reached.
std::vector<PrintDestination> ListPrintDestinations();

// Prints the PDF file on the destination (the default one when name is empty). On
// failure returns false with the reason in *error (a Windows-1250 text for the user).
bool PrintPdfFile(const std::string& path, const std::string& title, const PrintDestination& dest,
                  std::string* error);

}  // namespace plat::sdl
