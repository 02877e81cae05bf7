// The key script of the headless backend: one item per line, keys by name on a US
// keyboard layout.
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/headless/headless.h"
#include "platform/window.h"

namespace plat::headless {

namespace {

struct NamedKey {
  const char* name;
  uint16_t key;
};
constexpr NamedKey kNamedKeys[] = {
    {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},    {"Up", VK_UP},          {"Down", VK_DOWN},
    {"Left", VK_LEFT},    {"Right", VK_RIGHT},   {"Home", VK_HOME},      {"End", VK_END},
    {"PgUp", VK_PRIOR},   {"PgDn", VK_NEXT},     {"Backspace", VK_BACK}, {"Space", VK_SPACE},
    {"Delete", VK_DELETE}, {"Insert", VK_INSERT}, {"Shift", VK_SHIFT},   {"Ctrl", VK_CONTROL},
    {"Alt", VK_MENU},     {"KPDot", VK_DECIMAL}, {"KPPlus", VK_ADD},     {"KPMinus", VK_SUBTRACT},
    {"KPStar", VK_MULTIPLY}, {"KPSlash", VK_DIVIDE}};

// Punctuation of a US keyboard: the character, its key, and whether Shift is held.
struct CharKey {
  char ch;
  uint16_t key;
  bool shift;
};
constexpr CharKey kPunctuation[] = {
    {',', VK_OEM_COMMA, false}, {'-', VK_OEM_MINUS, false}, {'.', VK_OEM_PERIOD, false},
    {'/', VK_OEM_2, false},     {'\\', VK_OEM_5, false},    {';', VK_OEM_1, false},
    {'=', VK_OEM_PLUS, false},  {'`', VK_OEM_3, false},     {'[', VK_OEM_4, false},
    {']', VK_OEM_6, false},     {'\'', VK_OEM_7, false},    {'<', VK_OEM_COMMA, true},
    {'_', VK_OEM_MINUS, true},  {'>', VK_OEM_PERIOD, true}, {'?', VK_OEM_2, true},
    {'|', VK_OEM_5, true},      {':', VK_OEM_1, true},      {'+', VK_OEM_PLUS, true},
    {'~', VK_OEM_3, true},      {'{', VK_OEM_4, true},      {'}', VK_OEM_6, true},
    {'"', VK_OEM_7, true},      {')', '0', true},           {'!', '1', true},
    {'@', '2', true},           {'#', '3', true},           {'$', '4', true},
    {'%', '5', true},           {'^', '6', true},           {'&', '7', true},
    {'*', '8', true},           {'(', '9', true}};

bool SameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return i == a.size() && !b[i];
}

std::string LineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

bool ParseInt(const std::string& s, long lo, long hi, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  std::string x;
  while (in >> x) w.push_back(x);
  return w;
}

}  // namespace

bool KeyForChar(char c, uint16_t* key, bool* shift) {
  *shift = false;
  if (c >= 'a' && c <= 'z') {
    *key = uint16_t(c - 'a' + 'A');
  } else if (c >= 'A' && c <= 'Z') {
    *key = uint16_t(c);
    *shift = true;
  } else if ((c >= '0' && c <= '9') || c == ' ') {
    *key = uint16_t(c);
  } else {
    for (const CharKey& k : kPunctuation)
      if (k.ch == c) {
        *key = k.key;
        *shift = k.shift;
        return true;
      }
    return false;
  }
  return true;
}

bool KeyForName(const std::string& name, uint16_t* key, bool* shift) {
  *shift = false;
  if (name.size() == 1) return KeyForChar(name[0], key, shift);
  for (const NamedKey& k : kNamedKeys)
    if (SameName(name, k.name)) {
      *key = k.key;
      return true;
    }
  long n;
  if ((name[0] == 'F' || name[0] == 'f') && ParseInt(name.substr(1), 1, 12, &n)) {
    *key = uint16_t(VK_F1 + n - 1);
    return true;
  }
  if (name.size() == 3 && SameName(name.substr(0, 2), "KP") && std::isdigit(static_cast<unsigned char>(name[2]))) {
    *key = uint16_t(VK_NUMPAD0 + (name[2] - '0'));
    return true;
  }
  return false;
}

bool ParseScript(const std::string& text, std::vector<Item>* items, std::string* error) {
  items->clear();
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  auto fail = [&](const std::string& what) {
    *error = LineError(line, what);
    items->clear();
    return false;
  };
  while (std::getline(in, raw)) {
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    size_t start = raw.find_first_not_of(" \t");
    if (start == std::string::npos || raw[start] == '#') continue;
    std::string body = raw.substr(start);
    size_t sp = body.find_first_of(" \t");
    std::string cmd = body.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : body.substr(sp + 1);
    std::vector<std::string> args = Words(rest);
    Item item;
    item.line = line;
    if (cmd == "key") {
      if (args.empty() || args.size() > 2) return fail("key needs a key name and an optional count");
      item.kind = Item::Key;
      if (!KeyForName(args[0], &item.key, &item.shift)) return fail("unknown key '" + args[0] + "'");
      long count = 1;
      if (args.size() == 2 && !ParseInt(args[1], 1, 100000, &count))
        return fail("bad count '" + args[1] + "' (1 to 100000)");
      items->insert(items->end(), size_t(count), item);
    } else if (cmd == "type") {
      if (rest.empty()) return fail("type needs a text");
      for (unsigned char c : rest) {
        if (c >= 0x80) return fail("'" + rest + "' has a character that a US keyboard cannot type");
        item.kind = Item::Key;
        if (!KeyForChar(char(c), &item.key, &item.shift))
          return fail("'" + rest + "' has a character that a US keyboard cannot type");
        items->push_back(item);
      }
    } else if (cmd == "click") {
      long x, y;
      if (args.size() != 2 || !ParseInt(args[0], 0, 100000, &x) || !ParseInt(args[1], 0, 100000, &y))
        return fail("click needs two whole numbers X Y");
      item.kind = Item::Click;
      item.x = int(x);
      item.y = int(y);
      items->push_back(item);
    } else if (cmd == "close" || cmd == "answer") {
      if (args.size() != 1 || (args[0] != "ok" && args[0] != "cancel"))
        return fail(cmd + " needs ok or cancel");
      item.kind = cmd == "close" ? Item::Close : Item::Answer;
      item.ok = args[0] == "ok";
      items->push_back(item);
    } else if (cmd == "snap") {
      bool good = args.size() == 1 && args[0][0] != '.';
      if (good)
        for (char c : args[0])
          good = good && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.');
      if (!good) return fail("snap needs one name of letters, digits, '_', '-' and '.'");
      item.kind = Item::Snap;
      item.name = args[0];
      items->push_back(item);
    } else {
      return fail("unknown item '" + cmd + "'");
    }
  }
  return true;
}

}  // namespace plat::headless
