#include "chart/core/places.h"

namespace mirevo {
namespace {

struct PlaceRow {
  const char* province;
  const char* name;
  double longitude;
};

#include "chart/core/places_table.inc"

const std::vector<Place>& AllPlaces() {
  static const std::vector<Place> places = [] {
    std::vector<Place> all;
    for (const PlaceRow& r : kPlaceRows) all.push_back({Gbk::FromUtf8(r.province), Gbk::FromUtf8(r.name), r.longitude});
    return all;
  }();
  return places;
}

}  // namespace

const std::vector<Gbk>& PlaceProvinces() {
  static const std::vector<Gbk> provinces = [] {
    std::vector<Gbk> list;
    for (const Place& p : AllPlaces())
      if (list.empty() || list.back() != p.province) list.push_back(p.province);
    return list;
  }();
  return provinces;
}

std::vector<Place> PlacesOf(const Gbk& province) {
  std::vector<Place> list;
  for (const Place& p : AllPlaces())
    if (p.province == province) list.push_back(p);
  return list;
}

std::optional<Place> FindPlace(const Gbk& text) {
  const Gbk wanted = text.Trimmed();
  if (wanted.empty()) return std::nullopt;
  std::optional<Place> by_name;
  int named = 0;
  for (const Place& p : AllPlaces()) {
    for (const char* between : {" ", "/", ""})
      if (wanted == p.province + Gbk::Ascii(between) + p.name) return p;
    if (wanted == p.name) {
      by_name = p;
      ++named;
    }
  }
  if (named == 1) return by_name;
  return std::nullopt;
}

Gbk PlaceText(const Place& place) { return place.province + Gbk::Ascii(" ") + place.name; }

}  // namespace mirevo
