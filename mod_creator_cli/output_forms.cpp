// The lines and JSON documents of list and diff, from the core's values.
#include "mod_creator_cli/internal/output_forms.h"

#include <optional>

#include "mod_archive/escaped_name.h"
#include "mod_creator_cli/internal/json_writer.h"

namespace mod_creator_cli {

namespace {

std::string_view KindName(mod_archive::DifferenceKind kind) {
  switch (kind) {
    case mod_archive::DifferenceKind::kRemoved:
      return "removed";
    case mod_archive::DifferenceKind::kAdded:
      return "added";
    case mod_archive::DifferenceKind::kChanged:
      return "changed";
    case mod_archive::DifferenceKind::kMoved:
      return "moved";
    case mod_archive::DifferenceKind::kRenamed:
      break;
  }
  return "renamed";
}

std::string Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (const std::uint8_t byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

// Every kind but kAdded has A's entry, every kind but kRemoved B's.
const mod_archive::ModEntry& Held(const std::optional<mod_archive::ModEntry>& entry) {
  static const mod_archive::ModEntry kNone{};
  return entry ? *entry : kNone;
}

void WriteEntry(const std::optional<mod_archive::ModEntry>& entry, JsonWriter& json) {
  if (!entry) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Key("name");
  json.String(entry->name);
  json.Key("size");
  json.Number(entry->size);
  json.Key("position");
  if (entry->position == 0) {
    json.Null();
  } else {
    json.Number(static_cast<std::uint64_t>(entry->position));
  }
  json.Key("sha256");
  json.String(Hex(entry->sha256));
  json.EndObject();
}

void WriteSide(const std::string& path, mod_archive::ModForm form, JsonWriter& json) {
  json.BeginObject();
  json.Key("path");
  json.String(path);
  json.Key("form");
  json.String(form == mod_archive::ModForm::kFolder ? "folder" : "archive");
  json.EndObject();
}

}  // namespace

void WriteEntriesText(std::span<const mod_archive::ArchiveEntry> entries, std::ostream& out) {
  for (const mod_archive::ArchiveEntry& entry : entries) {
    out << entry.size << '\t' << mod_archive::EscapedName(entry.name) << '\n';
  }
}

void WriteEntriesJson(const std::string& archive,
                      std::span<const mod_archive::ArchiveEntry> entries, std::ostream& out) {
  JsonWriter json(out);
  json.BeginObject();
  json.Key("archive");
  json.String(archive);
  json.Key("entries");
  json.BeginArray();
  std::uint64_t position = 0;
  for (const mod_archive::ArchiveEntry& entry : entries) {
    json.BeginObject();
    json.Key("name");
    json.String(entry.name);
    json.Key("size");
    json.Number(entry.size);
    json.Key("position");
    json.Number(++position);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  out << '\n';
}

void WriteComparisonText(const mod_archive::ModComparison& comparison, std::ostream& out) {
  using mod_archive::DifferenceKind;
  using mod_archive::EscapedName;
  for (const mod_archive::ModDifference& difference : comparison.differences) {
    const mod_archive::ModEntry& a = Held(difference.a);
    const mod_archive::ModEntry& b = Held(difference.b);
    out << KindName(difference.kind) << '\t';
    switch (difference.kind) {
      case DifferenceKind::kRemoved:
        out << a.size << '\t' << EscapedName(a.name);
        break;
      case DifferenceKind::kAdded:
        out << b.size << '\t' << EscapedName(b.name);
        break;
      case DifferenceKind::kChanged:
        out << a.size << '\t' << b.size << '\t' << EscapedName(b.name);
        break;
      case DifferenceKind::kMoved:
        out << a.position << '\t' << b.position << '\t' << EscapedName(b.name);
        break;
      case DifferenceKind::kRenamed:
        out << EscapedName(a.name) << '\t' << EscapedName(b.name);
        break;
    }
    out << '\n';
  }
}

void WriteComparisonJson(const std::string& a, const std::string& b,
                         const mod_archive::ModComparison& comparison, std::ostream& out) {
  JsonWriter json(out);
  json.BeginObject();
  json.Key("equal");
  json.Boolean(comparison.Equal());
  json.Key("a");
  WriteSide(a, comparison.a_form, json);
  json.Key("b");
  WriteSide(b, comparison.b_form, json);
  json.Key("differences");
  json.BeginArray();
  for (const mod_archive::ModDifference& difference : comparison.differences) {
    json.BeginObject();
    json.Key("kind");
    json.String(KindName(difference.kind));
    json.Key("a");
    WriteEntry(difference.a, json);
    json.Key("b");
    WriteEntry(difference.b, json);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  out << '\n';
}

}  // namespace mod_creator_cli
