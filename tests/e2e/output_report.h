// Reading an output report of tw-init in the end-to-end tests: the report is
// parsed once, and slots are read by object and slot name in their plain
// forms (text, number, units, list).
#pragma once

#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/program_runner.h"

namespace tw::e2e {

class OutputReport {
 public:
  explicit OutputReport(const fs::path& path) {
    text_ = read_file(path);
    doc_.Parse(text_.c_str());
    EXPECT_FALSE(doc_.HasParseError()) << path;
  }

  bool has_object(const char* object) const {
    return objects().IsObject() && objects().HasMember(object);
  }
  bool has_slot(const char* object, const char* slot) const {
    return has_object(object) && objects()[object].HasMember(slot);
  }
  // A text slot's text; "(missing)" or "(other)" when it is not a text.
  std::string text(const char* object, const char* slot) const {
    if (!has_slot(object, slot)) return "(missing)";
    const rapidjson::Value& v = objects()[object][slot];
    return v.IsString() ? v.GetString() : "(other)";
  }
  // A number slot's value, with or without units; NaN when it is none.
  double number(const char* object, const char* slot) const {
    if (!has_slot(object, slot)) return std::nan("");
    const rapidjson::Value& v = objects()[object][slot];
    if (v.IsNumber()) return v.GetDouble();
    if (v.IsObject() && v.HasMember("value") && v["value"].IsNumber()) return v["value"].GetDouble();
    return std::nan("");
  }
  std::string units(const char* object, const char* slot) const {
    if (!has_slot(object, slot)) return "(missing)";
    const rapidjson::Value& v = objects()[object][slot];
    return v.IsObject() && v.HasMember("units") ? v["units"].GetString() : "";
  }
  std::vector<std::string> list(const char* object, const char* slot) const {
    std::vector<std::string> items;
    if (!has_slot(object, slot) || !objects()[object][slot].IsArray()) return items;
    for (const rapidjson::Value& item : objects()[object][slot].GetArray()) {
      items.push_back(item.IsString() ? item.GetString() : "(other)");
    }
    return items;
  }
  // The names of all objects, in the order of the file.
  std::vector<std::string> object_names() const {
    std::vector<std::string> names;
    for (const auto& member : objects().GetObject()) names.push_back(member.name.GetString());
    return names;
  }
  const rapidjson::Value& objects() const { return doc_["objects"]; }
  const rapidjson::Value& run() const { return doc_["run"]; }

 private:
  std::string text_;
  rapidjson::Document doc_;
};

}  // namespace tw::e2e
