#include "data/core/kelbirth.h"

#include "data/core/refdb.h"

namespace mirevo {

std::optional<NoteRow> NoteRowOf(const Gbk& key) {
  const ResultSet r =
      RunOneShot(RefDb::KelBirth, BoundSql(Gbk::Ascii("select Tite,content from Noter where Cid = ?"), {key}));
  if (r.Empty()) return std::nullopt;
  return NoteRow{r.Text(0, "Tite"), r.Text(0, "content")};
}

}  // namespace mirevo
