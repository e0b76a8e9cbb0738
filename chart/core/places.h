// The birthplaces of the true-solar-time choice: provinces and their places with
// longitudes (GeoNames, refdata/places/places.tsv), compiled into the program.
#pragma once

#include <optional>
#include <vector>

#include "base/gbk.h"

namespace mirevo {

struct Place {
  Gbk province;
  Gbk name;
  double longitude = 0;  // degrees east
};

// The provinces in their fixed order (北京市 first).
const std::vector<Gbk>& PlaceProvinces();
// The places of a province, the largest first; empty for an unknown province.
std::vector<Place> PlacesOf(const Gbk& province);
// A place by its name, or by province and name written together or apart with a
// blank or "/" ("乌鲁木齐市", "新疆维吾尔自治区/乌鲁木齐市"); a name without
// province that several provinces share is no answer.
std::optional<Place> FindPlace(const Gbk& text);
// "新疆维吾尔自治区 乌鲁木齐市"
Gbk PlaceText(const Place& place);

}  // namespace mirevo
