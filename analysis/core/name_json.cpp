#include "analysis/core/name_json.h"

#include <utility>

namespace mirevo {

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

}  // namespace mirevo
