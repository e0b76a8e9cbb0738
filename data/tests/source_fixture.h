// A few classical sources for tests: the tables as the naming database holds them.
#pragma once

#include <string>

namespace mirevo::testing {

inline const char* kSourceSchema =
    "CREATE TABLE source_line (id INTEGER PRIMARY KEY, line TEXT NOT NULL, work TEXT NOT NULL,"
    " title TEXT NOT NULL, author TEXT NOT NULL);"
    "CREATE TABLE source_name (ming TEXT NOT NULL PRIMARY KEY, line INTEGER NOT NULL) WITHOUT ROWID;";

// Lines: 1 窈窕淑女 (诗经), 2 有美一人 (诗经), 3 明月亮 (唐诗三百首), 4 佳人美 (楚辞).
// Names: 淑女 1, 婉清 2, 明亮 3, 明 3, 佳美 4, 林 4.
inline std::string SourceFixtureSql() {
  return std::string(kSourceSchema) +
         "INSERT INTO source_line VALUES (1,'窈窕淑女，君子好逑。','诗经','关雎','国风·周南');"
         "INSERT INTO source_line VALUES (2,'有美一人，婉如清扬。','诗经','野有蔓草','国风·郑风');"
         "INSERT INTO source_line VALUES (3,'明月照高楼，流光正徘徊，天明亮。','唐诗三百首','七哀','曹植');"
         "INSERT INTO source_line VALUES (4,'佳人兮美好，林木兮萧萧。','楚辞','九歌·湘夫人','屈原');"
         "INSERT INTO source_name VALUES ('淑女',1);"
         "INSERT INTO source_name VALUES ('婉清',2);"
         "INSERT INTO source_name VALUES ('明亮',3);"
         "INSERT INTO source_name VALUES ('明',3);"
         "INSERT INTO source_name VALUES ('佳美',4);"
         "INSERT INTO source_name VALUES ('林',4);";
}

}  // namespace mirevo::testing
