// The query of KelBirth.dll: the stored notes. A one-shot lookup.
//
// Failure convention: a key without a row is std::nullopt (the note window then
// shows its default title and no text); a failed query throws DbError, and a
// file that cannot serve DataFileError, for the window to say.
#pragma once

#include <optional>

#include "base/gbk.h"

namespace mirevo {

struct NoteRow {
  Gbk title;    // Noter.Tite, as stored
  Gbk content;  // Noter.content, as stored
};

// The note with the key Cid such as XM016.
std::optional<NoteRow> NoteRowOf(const Gbk& key);

}  // namespace mirevo
