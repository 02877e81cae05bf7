// Printing through CUPS (libcups).
#include "platform/sdl/cups_printing.h"

#include <cups/cups.h>

#include <algorithm>

#include "platform/text_encoding.h"

namespace plat::sdl {

std::string PrintDestination::Label() const { return instance.empty() ? name : name + "/" + instance; }

std::vector<PrintDestination> ListPrintDestinations() {
  cups_dest_t* dests = nullptr;
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<PrintDestination> list;
  for (int i = 0; i < count; ++i)
    list.push_back({dests[i].name, dests[i].instance ? dests[i].instance : "", dests[i].is_default != 0});
  cupsFreeDests(count, dests);
  std::stable_partition(list.begin(), list.end(), [](const PrintDestination& d) { return d.isDefault; });
  return list;
}

bool PrintPdfFile(const std::string& path, const std::string& title, const PrintDestination& dest,
                  std::string* error) {
  const char* name = dest.name.empty() ? nullptr : dest.name.c_str();
  const char* instance = dest.instance.empty() ? nullptr : dest.instance.c_str();
  cups_dest_t* found = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, instance);
  if (!found) {
    *error = name ? W("Nie znaleziono drukarki ") + Utf8ToCp1250(dest.Label()) + "."
                  : W("Nie znaleziono drukarki.");
    return false;
  }
  std::string utf8Title = Cp1250ToUtf8(title);
  int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, found->name, path.c_str(), utf8Title.c_str(),
                           found->num_options, found->options);
  cupsFreeDests(1, found);
  if (job == 0) {
    *error = W("Nie można wydrukować: ") + Utf8ToCp1250(cupsLastErrorString());
    return false;
  }
  return true;
}

}  // namespace plat::sdl
