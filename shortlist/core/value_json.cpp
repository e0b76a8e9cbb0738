#include "shortlist/core/value_json.h"

#include "chart/core/annotations.h"
#include "chart/core/elements.h"

namespace mirevo {
namespace {

Json Texts(const std::vector<Gbk>& texts) {
  Json a = Json::Array();
  for (const Gbk& t : texts) a.Push(Json::Text(t));
  return a;
}

Json Tally(const std::array<int, 5>& counts) {
  Json t = Json::Object();
  for (std::size_t e = 0; e < 5; ++e) t.Set(FiveElements()[e].ToUtf8(), Json::Number(counts[e]));
  return t;
}

// The texts of a blank-separated list.
std::vector<Gbk> Words(const Gbk& text) {
  std::vector<Gbk> out;
  Gbk word;
  for (char c : text.bytes()) {
    if (c == ' ') {
      if (!word.empty()) out.push_back(word);
      word = Gbk();
    } else {
      word += Gbk(std::string(1, c));
    }
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

}  // namespace

Json NameValuesJson(const NameValues& v) {
  Json strokes = Json::Array();
  for (int s : v.StrokeList()) strokes.Push(Json::Number(s));
  const std::pair<const char*, int> grids[] = {{"天格", v.grids.heaven},
                                               {"人格", v.grids.person},
                                               {"地格", v.grids.earth},
                                               {"总格", v.grids.total},
                                               {"外格", v.grids.outer}};
  Json g = Json::Object();
  for (std::size_t i = 0; i < 5; ++i)
    g.Set(grids[i].first,
          Json::Object().Set("number", Json::Number(grids[i].second)).Set("element", Json::Text(v.grid_elements[i])));
  Json j = Json::Object();
  j.Set("surname", Json::Text(v.surname))
      .Set("given", Json::Text(v.given))
      .Set("strokes", std::move(strokes))
      .Set("grids", std::move(g))
      .Set("talents", Json::Text(v.config))
      .Set("score", v.score ? Json::Number(*v.score) : Json())
      .Set("verdict", v.score ? Json::Text(v.verdict) : Json());
  return j;
}

Json ChartValuesJson(const ChartValues& c) {
  const ChartData& d = c.data;
  const auto& t = d.texts;
  const char* places[] = {"year", "month", "day", "hour"};
  Json pillars = Json::Object(), gods = Json::Object(), hidden = Json::Object(), sounds = Json::Object();
  for (std::size_t i = 0; i < 4; ++i) {
    const Gbk pillar = t[2 * i] + t[2 * i + 1];
    pillars.Set(places[i], Json::Text(pillar));
    gods.Set(places[i], i == 2 ? Json::Text(GBK("日元")) : Json::Text(TenGodOf(d.day_stem(), t[2 * i])));
    Json stems = Json::Array();
    for (const Gbk& s : CharactersOf(d.hidden_stems[i].Trimmed()))
      if (!s.Trimmed().empty())
        stems.Push(Json::Object().Set("stem", Json::Text(s)).Set("ten_god", Json::Text(TenGodOf(d.day_stem(), s))));
    hidden.Set(places[i], std::move(stems));
    sounds.Set(places[i], Json::Text(SoundElementOf(pillar)));
  }
  std::vector<Gbk> elements(c.elements.begin(), c.elements.end());
  Json j = Json::Object();
  j.Set("birth", Json::Object()
                     .Set("year", Json::Number(d.year))
                     .Set("month", Json::Number(d.month))
                     .Set("day", Json::Number(d.day))
                     .Set("hour", Json::Number(d.hour))
                     .Set("minute", Json::Number(d.minute))
                     .Set("sex", Json::Text(d.male ? GBK("男") : GBK("女")))
                     .Set("lunar_year", Json::Number(c.lunar_year)))
      .Set("pillars", std::move(pillars))
      .Set("ten_gods", std::move(gods))
      .Set("hidden_stems", std::move(hidden))
      .Set("sound_elements", std::move(sounds))
      .Set("elements", Texts(elements))
      .Set("tally", Tally(c.counts))
      .Set("recommended", Texts(CharactersOf(c.weak)))
      .Set("luck", Json::Object()
                       .Set("start_age", Json::Number(d.start_years))
                       .Set("start_months", Json::Number(d.start_months))
                       .Set("start_year", Json::Number(d.luck_start_year))
                       .Set("backward", Json::Bool(d.backward))
                       .Set("pillars", Texts(Words(d.luck_pillars))));
  return j;
}

Json ShortlistJson(const std::vector<ShortlistRow>& rows, const ChartFit& chart) {
  Json names = Json::Array();
  for (const ShortlistRow& r : rows) {
    Json n = NameValuesJson(r.values);
    n.Set("name", Json::Text(r.name.FullName()));
    Json readings = Json::Array();
    for (std::size_t i = 0; i < r.readings.size(); ++i) {
      Json several = Json::Array();
      for (const std::string& s : r.several[i]) several.Push(Json::Text(ToneMarked(s)));
      readings.Push(Json::Object()
                        .Set("pinyin", r.readings[i].empty() ? Json() : Json::Text(ToneMarked(r.readings[i])))
                        .Set("tone", r.readings[i].empty() ? Json() : Json::Number(ToneOf(r.readings[i])))
                        .Set("readings", std::move(several)));
    }
    n.Set("pinyin", Json::Text(r.pinyin)).Set("readings", std::move(readings));
    Json elements = Json::Array();
    for (const Gbk& e : r.given_elements) {
      Json one = Json::Object().Set("element", e.empty() ? Json() : Json::Text(e));
      if (chart.known) one.Set("recommended", Json::Bool(!e.empty() && r.matches >= 0 && chart.weak.Contains(e)));
      elements.Push(std::move(one));
    }
    n.Set("given_elements", std::move(elements));
    n.Set("recommended_count", r.matches >= 0 ? Json::Number(r.matches) : Json());
    n.Set("hints", Texts(r.hints));
    n.Set("meanings", Texts(r.meanings));
    // The table's own texts, column by column, so that every column is here.
    Json columns = Json::Object();
    for (const ShortlistColumn& c : ShortlistColumns()) columns.Set(c.title.ToUtf8(), Json::Text(c.text(r)));
    n.Set("columns", std::move(columns));
    names.Push(std::move(n));
  }
  Json chart_json = Json::Object();
  if (chart.known) {
    chart_json.Set("tally", Tally(chart.counts)).Set("recommended", Texts(CharactersOf(chart.weak)));
  } else {
    chart_json.Set("message", Json::Text(chart.message));
  }
  return Json::Object().Set("chart", std::move(chart_json)).Set("names", std::move(names));
}

}  // namespace mirevo
