// The page as the dialogue's display: each formula and summary handed to the page's script
// (web/page.js) as the program made it, for the page to set. Nothing is decided or formatted
// again there.
#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "dialogue/display.h"
#include "dialogue/language.h"
#include "dialogue/texts.h"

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
EM_JS(void, page_begin_repeated, (), { Module.frazionePage.beginRepeated(); });
EM_JS(void, page_end_repeated, (), { Module.frazionePage.endRepeated(); });

EM_JS(void, page_fold_line, (const char* record, std::size_t size, int typed), {
  Module.frazionePage.foldLine(JSON.parse(UTF8ToString(record, size)), typed !== 0);
});

EM_JS(void, page_set_texts, (const char* record, std::size_t size), {
  Module.frazionePage.setTexts(JSON.parse(UTF8ToString(record, size)));
});
// clang-format on

const char* kind_name(Formula::Kind kind) {
  switch (kind) {
    case Formula::Kind::kFraction: return "fraction";
    case Formula::Kind::kWhole: return "whole";
    case Formula::Kind::kDecimal: return "decimal";
    case Formula::Kind::kExpression: return "expression";
  }
  return "";
}

// `text` as a string of JSON.
void add_string(std::string& record, std::string_view text) {
  record += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') record += '\\';
    record += c;
  }
  record += '"';
}

void add_text(std::string& record, std::string_view name, std::string_view text) {
  if (record.back() != '[') record += ',';
  record += "{\"name\":";
  add_string(record, name);
  record += ",\"text\":";
  add_string(record, text);
  record += '}';
}

const char* mark_name(PeriodMark mark) {
  switch (mark) {
    case PeriodMark::kOverline: break;
    case PeriodMark::kArc: return "arc";
    case PeriodMark::kDots: return "dots";
  }
  return "overline";
}

// The page's language and its own texts, as a JSON record: the language's tag and code, every
// language the page may be switched to, and each text by name. The examples and the keypad's
// decimal key are written with the language's separator.
std::string page_texts() {
  const Language& language = current_language();
  std::string record = "{\"tag\":";
  add_string(record, language.tag());
  record += ",\"code\":";
  add_string(record, language.code);
  record += ",\"languages\":[";
  for (const LanguageName& name : language_names()) {
    if (record.back() != '[') record += ',';
    record += "{\"code\":";
    add_string(record, name.code);
    record += ",\"name\":";
    add_string(record, name.name);
    record += '}';
  }
  record += "],\"texts\":[";
  for (const texts::PageText& text : texts::kPageTexts) add_text(record, text.name, text.text);
  const std::string separator(1, language.separator);
  add_text(record, "separator", separator);
  add_text(record, "example-mixed", "5" + separator + "34(567)");
  add_text(record, "example-pure", "0" + separator + "(3)");
  add_text(record, "example-fraction", "7/12");
  // The operations' keys type the signs the answers write, without their blanks.
  const std::string times(texts::without_blanks(texts::kTimesSign));
  add_text(record, "times", times);
  add_text(record, "divide", texts::without_blanks(texts::kDivideSign));
  add_text(record, "example-expression", "(0" + separator + "(3) + 1" + separator + "2(6)) " + times + " 0" + separator + "75");
  return record + "]}";
}

// The numbers are digits and a sign, which need no escape in JSON.
void add(std::string& record, const char* name, std::string_view value) {
  record += ",\"";
  record += name;
  record += "\":\"";
  record += value;
  record += '"';
}

const char* piece_name(MathPiece::Kind kind) {
  switch (kind) {
    case MathPiece::Kind::kNumber: return "number";
    case MathPiece::Kind::kFraction: return "fraction";
    case MathPiece::Kind::kDecimal: return "decimal";
    case MathPiece::Kind::kSign: return "sign";
    case MathPiece::Kind::kRow: return "row";
    case MathPiece::Kind::kPower: return "power";
  }
  return "";
}

void add_piece(std::string& record, const MathPiece& piece) {
  record += "{\"kind\":\"";
  record += piece_name(piece.kind);
  record += "\",\"text\":";
  add_string(record, piece.text);
  add(record, "numerator", piece.numerator);
  add(record, "denominator", piece.denominator);
  add(record, "integer", piece.integer);
  add(record, "antiperiod", piece.antiperiod);
  add(record, "period", piece.period);
  record += ",\"parts\":[";
  for (std::size_t i = 0; i < piece.parts.size(); ++i) {
    if (i > 0) record += ',';
    add_piece(record, piece.parts[i]);
  }
  record += "]}";
}

class PageDisplay final : public Display {
 public:
  void show_formulas(const std::vector<Formula>& chain, const ChainPlace& place) override {
    std::string record = "{\"inLine\":";
    record += place.in_line ? "true" : "false";
    record += ",\"linesBack\":" + std::to_string(place.lines_back) + ",\"label\":";
    add_string(record, place.label);
    record += ",\"chain\":[";
    for (const Formula& formula : chain) {
      if (record.back() != '[') record += ',';
      record += "{\"kind\":\"";
      record += kind_name(formula.kind);
      record += '"';
      add(record, "numerator", formula.numerator);
      add(record, "subtrahend", formula.subtrahend);
      add(record, "denominator", formula.denominator);
      add(record, "integer", formula.integer);
      add(record, "antiperiod", formula.antiperiod);
      add(record, "period", formula.period);
      if (formula.expression != nullptr) {
        record += ",\"expression\":";
        add_piece(record, *formula.expression);
      }
      if (formula.kind == Formula::Kind::kDecimal || formula.kind == Formula::Kind::kExpression) {
        add(record, "separator", std::string_view(&current_language().separator, 1));
        add(record, "mark", mark_name(current_language().mark));
      }
      record += '}';
    }
    record += "]}";
    page_show_formulas(record.data(), record.size());
  }

  void summarize(std::string_view spoken) override { page_summarize(spoken.data(), spoken.size()); }

  void begin_explanation(std::string_view heading) override {
    page_begin_explanation(heading.data(), heading.size());
  }

  void end_explanation() override { page_end_explanation(); }
  void begin_repeated_text() override { page_begin_repeated(); }
  void end_repeated_text() override { page_end_repeated(); }

  void fold_line(const FoldedLine& line) override { fold(line, false); }
  void fold_typed_line(const FoldedLine& line) override { fold(line, true); }

 private:
  static void fold(const FoldedLine& line, bool typed) {
    std::string record = "{\"shown\":";
    add_string(record, line.shown);
    record += ",\"length\":" + std::to_string(line.length);
    record += ",\"digits\":" + std::to_string(line.digits) + '}';
    page_fold_line(record.data(), record.size(), typed ? 1 : 0);
  }
};

}  // namespace

// The page shows its own texts as the program gives them.
std::unique_ptr<Display> open_system_display() {
  const std::string texts = page_texts();
  page_set_texts(texts.data(), texts.size());
  return std::make_unique<PageDisplay>();
}
