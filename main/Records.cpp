/*
 * Looks up, reverses and prints JSON records. Both lookups compare ids through sameId, and the two
 * dumps and maskSecrets share secretKey, so a change to either helper reaches all its users.
 * printr and tabler walk a value recursively and write line by line, while maskSecrets returns a
 * text and leaves the printing to its caller.
 */
#include "main/Records.h"

#include <algorithm>
#include <cctype>

namespace app {

Value revTable(const Value& list, eng::Trace* trace) {
  if (trace) trace->console("@ revTable");
  Value out = Value::array();
  if (!list.is_array()) return out;
  // The index is unsigned, so it is tested before it is lowered; an empty list ends the loop at
  // once.
  for (size_t i = list.size(); i-- > 0;) {
    if (trace) trace->console("------- i=" + std::to_string(i + 1));
    out.push_back(list[i]);
  }
  return out;
}

Value& reverseTable(Value& list) {
  if (list.is_array()) std::reverse(list.begin(), list.end());
  return list;
}

namespace {
bool sameId(const Value& rec, const Value& id) {
  // Comparing as text lets the number 7 match "7". A record without an id matches nothing, not
  // even a null id.
  return rec.is_object() && rec.contains("id") && toText(rec["id"]) == toText(id);
}
}  // namespace

std::optional<Value> getId(const Value& list, const Value& id, eng::Trace* trace) {
  if (!list.is_array()) return std::nullopt;
  for (const auto& rec : list) {
    if (trace) trace->console("getId! " + std::to_string(list.size()) + " " + toText(id));
    if (sameId(rec, id)) {
      if (trace) trace->console("\t got id");
      // The caller gets a copy, so changing it leaves the list as it was.
      return rec;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<size_t>> searchPosById(const Value& list, const Value& id) {
  if (!list.is_array()) return std::nullopt;
  for (size_t i = 0; i < list.size(); ++i) {
    const Value& rec = list[i];
    // A record is tested before its children, and its children before the next record. A child of
    // the first record therefore wins over a later top-level record with the same id. Deeper
    // levels are not searched.
    if (sameId(rec, id)) return std::vector<size_t>{i};
    if (rec.is_object() && rec.contains("content") && rec["content"].is_array()) {
      const Value& content = rec["content"];
      for (size_t j = 0; j < content.size(); ++j)
        if (sameId(content[j], id)) return std::vector<size_t>{i, j};
    }
  }
  return std::nullopt;
}

namespace {

bool secretKey(const std::string& key) {
  std::string k = key;
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
  // non-Latin text can be.
  std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
  // Any key containing one of these parts counts, so "userToken" is masked and so is "compass".
  return k.find("pass") != std::string::npos || k.find("token") != std::string::npos ||
         k.find("secret") != std::string::npos;
}

// Quotes tell the text "5" from the number 5 in the dump.
std::string leaf(const Value& v) { return v.is_string() ? "\"" + v.get<std::string>() + "\"" : toText(v); }

void printrTree(eng::Trace& trace, const Value& v, const std::string& pad) {
  // Numbers list elements from 1 in the output; objects show their keys instead.
  size_t index = 0;
  for (auto it = v.begin(); it != v.end(); ++it, ++index) {
    const std::string key = v.is_object() ? it.key() : std::to_string(index + 1);
    const std::string head = pad + "[" + key + "] => ";
    // Tested before the structure check, so a record or list under such a key is hidden whole.
    if (v.is_object() && secretKey(key)) {
      trace.console(head + "***");
    } else if (it->is_structured()) {
      trace.console(head + (it->is_object() ? "record" : "list") + " {");
      printrTree(trace, *it, pad + std::string(key.size() + 4, ' '));
      trace.console(pad + std::string(key.size() + 4, ' ') + "}");
    } else {
      trace.console(head + leaf(*it));
    }
  }
}

}  // namespace

std::string maskSecrets(const std::string& text) {
  if (auto v = parseJson(text)) {
    // Without recursion: a reply may nest deeply.
    std::vector<Value*> todo{&*v};
    // The stored pointers stay valid because values are only replaced in place; no member is added
    // or removed. A masked member is not queued, so nothing points into what it held.
    while (!todo.empty()) {
      Value* cur = todo.back();
      todo.pop_back();
      if (cur->is_object()) {
        for (auto it = cur->begin(); it != cur->end(); ++it)
          if (secretKey(it.key()))
            *it = "***";
          else if (it->is_structured())
            todo.push_back(&*it);
      } else if (cur->is_array()) {
        for (auto& e : *cur)
          if (e.is_structured()) todo.push_back(&e);
      }
    }
    return dumpJson(*v);
  }
  // Not JSON (or cut short): mask the value after each "secret-name":.
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') {
      out += text[i++];
      continue;
    }
    // A backslash skips the character after it, so an escaped quote does not end the text.
    size_t end = i + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    // In a cut text the closing quote may be missing and the scan may run past the end; this
    // brings it back to the last character.
    end = std::min(end, text.size() - 1);
    const std::string key = text.substr(i + 1, end - i - 1);
    out += text.substr(i, end - i + 1);
    i = end + 1;
    size_t j = i;
    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    // The name is already copied and i stands just behind it, so an ordinary value is scanned in
    // its turn and names nested inside it are still found.
    if (j >= text.size() || text[j] != ':' || !secretKey(key)) continue;
    ++j;
    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    // The colon and spacing are kept: {"token": "abc", "n becomes {"token": "***", "n.
    out += text.substr(i, j - i) + "\"***\"";
    // Skip the value: a quoted text, or everything up to the next , } or ].
    if (j < text.size() && text[j] == '"') {
      ++j;
      while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      ++j;
    } else {
      while (j < text.size() && text[j] != ',' && text[j] != '}' && text[j] != ']') ++j;
    }
    // Skipping a value that was cut off can overshoot the end too.
    i = std::min(j, text.size());
  }
  return out;
}

void printr(eng::Trace& trace, const Value& value, const std::string& label) {
  trace.console("[ --------------- " + label + " ----------------- ]");
  if (value.is_structured()) {
    trace.console(std::string(value.is_object() ? "record" : "list") + " {");
    printrTree(trace, value, "  ");
    trace.console("}");
  } else {
    trace.console(leaf(value));
  }
  trace.console("");
}

void tabler(eng::Trace& trace, const Value& record, const std::string& indent) {
  // A plain value prints nothing here, unlike in printr.
  if (!record.is_structured()) return;
  size_t index = 0;
  for (auto it = record.begin(); it != record.end(); ++it, ++index) {
    const std::string key = record.is_object() ? it.key() : std::to_string(index + 1);
    if (record.is_object() && secretKey(key)) {
      trace.console(indent + "[" + key + "] = ***");
    } else if (it->is_structured()) {
      trace.console(indent + "[" + key + "]:");
      // Depth shows as one more tab per level.
      tabler(trace, *it, indent + "\t");
    } else {
      trace.console(indent + "[" + key + "] = " + toText(*it));
    }
  }
}

}  // namespace app
