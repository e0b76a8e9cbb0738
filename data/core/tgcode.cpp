#include "data/core/tgcode.h"

#include <string>

#include "data/core/refdb.h"

namespace mirevo {
namespace {

// The first column of the first row, trimmed; under the empty-text convention.
Gbk FirstText(const Gbk& sql) {
  try {
    return RunOneShot(RefDb::Tgcode, sql).Text(0, 0).Trimmed();
  } catch (const DataFileError&) {
    throw;
  } catch (const DbError&) {
    return Gbk();
  }
}

}  // namespace

Gbk TenGodText(const Gbk& day_stem_and_stem) {
  return FirstText(Gbk::Ascii("select ShiShen from Shishen where jiazi = ") + SqlQuoted(day_stem_and_stem) +
                   Gbk::Ascii(" limit 1"));
}

Gbk SoundElementText(const Gbk& pillar) {
  return FirstText(Gbk::Ascii("select layin from jiazi where jiazi = ") + SqlQuoted(pillar) + Gbk::Ascii(" limit 1"));
}

Gbk CharacterElementText(const Gbk& character) {
  return FirstText(Gbk::Ascii("select wh from hzwh where hz like ") +
                   SqlQuoted(Gbk::Ascii("%") + character + Gbk::Ascii("%")) + Gbk::Ascii(" limit 1"));
}

Gbk SeasonUseText(const Gbk& element, const Gbk& season) {
  return FirstText(Gbk::Ascii("select sjrs from sjrs where wh = ") + SqlQuoted(element) + Gbk::Ascii(" and sj = ") +
                   SqlQuoted(season) + Gbk::Ascii(" limit 1"));
}

Gbk ClimateUseText(const Gbk& day_stem, const Gbk& month_branch) {
  return FirstText(Gbk::Ascii("select content from qtbj where tg = ") + SqlQuoted(day_stem) + Gbk::Ascii(" and dz = ") +
                   SqlQuoted(month_branch) + Gbk::Ascii(" limit 1"));
}

Gbk RemedyTextOf(const Gbk& element) {
  return FirstText(Gbk::Ascii("select bujiu from Houtian where wuxing = ") + SqlQuoted(element) +
                   Gbk::Ascii(" limit 1"));
}

std::optional<Gbk> TermMomentOn(int year, const std::vector<Gbk>& term_names, const Gbk& short_date) {
  Gbk names;
  for (const Gbk& name : term_names) names += (names.empty() ? Gbk() : Gbk::Ascii(",")) + SqlQuoted(name);
  const Gbk sql = Gbk::Ascii("select SJ from JQ where YearA = " + std::to_string(year) + "  and JQ in (") + names +
                  Gbk::Ascii(") and strftime('%Y-%m-%d', SJ) = ") + SqlQuoted(short_date) + Gbk::Ascii(" limit 1");
  try {
    const ResultSet r = RunOneShot(RefDb::Tgcode, sql);
    if (r.RowCount() != 1) return std::nullopt;
    return r.Text(0, 0).Trimmed();
  } catch (const DataFileError&) {
    throw;
  } catch (const DbError&) {
    return std::nullopt;
  }
}

}  // namespace mirevo
