// Key snippets that the scenario tests share, each a piece of a key script.
//
//   kKeysDataIpn160    main bar -> data menu, element I the rolled IPN 160
//   kKeysDataIpe300    main bar -> data menu, element I the rolled IPE 300
//   kKeysSteelSt3      data menu -> steel St3 for element I
//   kKeysPickIpe300    in the section-type menu of element I: IPE 300
//   Typed              each value typed and ended with Enter
#pragma once
#include <vector>
#include <string>

// IPN 160: the first row of the first family (DNOR.WAL).
inline constexpr char kKeysDataIpn160[] = "key D\nkey K\nkey Enter\nkey Enter\n";
// IPE 300: type 2, row 11 of DIPE.WAL (the list opens on IPE 160).
inline constexpr char kKeysDataIpe300[] = "key D\nkey K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\n";
inline constexpr char kKeysPickIpe300[] = "key Down\nkey Enter\nkey Down 6\nkey Enter\n";
// St3, the grade menu's first choice.
inline constexpr char kKeysSteelSt3[] = "key G\nkey Enter\n";

inline std::string Typed(const std::vector<const char*>& values) {
  std::string s;
  for (const char* v : values) s += std::string("type ") + v + "\nkey Enter\n";
  return s;
}
