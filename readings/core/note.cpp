#include "readings/core/note.h"

#include "data/core/kelbirth.h"

namespace mirevo {

const Gbk& DefaultNoteTitle() { return GBK("算命"); }

Note NoteOf(const Gbk& key) {
  // KelBirth.dll's convention: an unknown key is the default title and no text;
  // a failed query reaches the window.
  const std::optional<NoteRow> row = NoteRowOf(key);
  if (!row) return {DefaultNoteTitle(), Gbk()};
  return {row->title.Trimmed(), row->content.Trimmed()};
}

}  // namespace mirevo
