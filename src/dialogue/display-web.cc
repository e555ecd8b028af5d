// The page as the dialogue's display: each formula and summary handed to the page's script
// (web/page.js) as the program made it, for the page to set. Nothing is decided or formatted
// again there.
#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "dialogue/display.h"

namespace {

// clang-format off
EM_JS(void, page_show_formulas, (const char* record, std::size_t size), {
  Module.frazionePage.showFormulas(JSON.parse(UTF8ToString(record, size)));
});

EM_JS(void, page_summarize, (const char* text, std::size_t size), {
  Module.frazionePage.summarize(UTF8ToString(text, size));
});

EM_JS(void, page_begin_explanation, (const char* heading, std::size_t size), {
  Module.frazionePage.beginExplanation(UTF8ToString(heading, size));
});

EM_JS(void, page_end_explanation, (), { Module.frazionePage.endExplanation(); });
// clang-format on

const char* kind_name(Formula::Kind kind) {
  switch (kind) {
    case Formula::Kind::kFraction: return "fraction";
    case Formula::Kind::kWhole: return "whole";
    case Formula::Kind::kDecimal: return "decimal";
  }
  return "";
}

// The numbers are digits and a sign, which need no escape in JSON.
void add(std::string& record, const char* name, std::string_view value) {
  record += ",\"";
  record += name;
  record += "\":\"";
  record += value;
  record += '"';
}

class PageDisplay final : public Display {
 public:
  void show_formulas(const std::vector<Formula>& chain) override {
    std::string record = "[";
    for (const Formula& formula : chain) {
      if (record.size() > 1) record += ',';
      record += "{\"kind\":\"";
      record += kind_name(formula.kind);
      record += '"';
      add(record, "numerator", formula.numerator);
      add(record, "subtrahend", formula.subtrahend);
      add(record, "denominator", formula.denominator);
      add(record, "integer", formula.integer);
      add(record, "antiperiod", formula.antiperiod);
      add(record, "period", formula.period);
      record += '}';
    }
    record += ']';
    page_show_formulas(record.data(), record.size());
  }

  void summarize(std::string_view spoken) override { page_summarize(spoken.data(), spoken.size()); }

  void begin_explanation(std::string_view heading) override {
    page_begin_explanation(heading.data(), heading.size());
  }

  void end_explanation() override { page_end_explanation(); }
};

}  // namespace

std::unique_ptr<Display> open_system_display() { return std::make_unique<PageDisplay>(); }
