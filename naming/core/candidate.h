// One candidate of a generation run, as the candidate query selects it.
#pragma once

#include "base/gbk.h"
#include "data/core/refdb.h"

namespace mirevo {

struct NameCandidate {
  Gbk surname;
  Gbk given;
  Gbk score;  // the score text of the candidate's plan, such as (95分)

  // The candidate as the panes, the high-score list and the command line show
  // it: 张伟明(95分).
  Gbk Shown() const { return surname + given + score; }
  friend bool operator==(const NameCandidate&, const NameCandidate&) = default;
};

// The candidate of row `row` of a candidate query (columns xing, ming, fen). A
// given name that is not given (a dictionary character without its text) makes
// the whole candidate empty, as the name joined in the query would be.
inline NameCandidate CandidateOfRow(const ResultSet& rows, int row) {
  if (rows.IsNull(row, 1)) return NameCandidate();
  return {rows.Text(row, 0), rows.Text(row, 1), rows.Text(row, 2)};
}

}  // namespace mirevo
