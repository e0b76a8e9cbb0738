// places [PROVINCE]: the provinces of the birthplace list, or the places of one
// province with their longitudes, as the chart's --place takes them.
#include "chart/core/places.h"
#include "cli/cli.h"

namespace mirevo::cli {
namespace {

int Places(const std::vector<std::string>& argv, Output& out) {
  Args args(argv, {}, {});
  const auto& p = args.positionals();
  if (p.size() > 1) throw UsageError("give at most one province");
  if (p.empty()) {
    out.Lines(PlaceProvinces());
    return 0;
  }
  const std::vector<Place> places = PlacesOf(ToGbkArg(p.front()));
  if (places.empty()) throw InputError("没有省份" + Quoted(p.front()));
  char degrees[32];
  for (const Place& place : places) {
    std::snprintf(degrees, sizeof degrees, "%.4f", place.longitude);
    out.Line(place.name + Gbk::Ascii("\t") + Gbk::Ascii(degrees));
  }
  return 0;
}

}  // namespace

MIREVO_CLI_COMMAND("places", "places [PROVINCE]         the birthplaces of --place and their longitudes", Places);

}  // namespace mirevo::cli
