// Dumps the places of China from the GeoNames city list that the Debian package
// libgeonames0 carries (data CC BY 4.0, geonames.org), with their Chinese names
// from libgeonames-common's translations: one line each, province, name,
// longitude, latitude, population. Input of make_places.py.
//
//   gcc geonames_cn.c -o geonames_cn -lgeonames
//   LANGUAGE=zh_CN LANG=C.UTF-8 ./geonames_cn > cn.tsv
// (GEONAMES_LOCALE_DIR names the translations' folder when not /usr/share/locale.)
#include <stdlib.h>
#include <libintl.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>
typedef void GeonamesCity;
int geonames_get_n_cities(void);
GeonamesCity *geonames_get_city(int);
void geonames_city_free(GeonamesCity *);
const char *geonames_city_get_name(GeonamesCity *);
const char *geonames_city_get_state(GeonamesCity *);
const char *geonames_city_get_country_code(GeonamesCity *);
double geonames_city_get_latitude(GeonamesCity *);
double geonames_city_get_longitude(GeonamesCity *);
unsigned geonames_city_get_population(GeonamesCity *);
int main(void) {
  setlocale(LC_ALL, "");
  const char *dir = getenv("GEONAMES_LOCALE_DIR");
  bindtextdomain("geonames", dir ? dir : "/usr/share/locale");
  bind_textdomain_codeset("geonames", "UTF-8");
  int n = geonames_get_n_cities();
  for (int i = 0; i < n; i++) {
    GeonamesCity *c = geonames_get_city(i);
    if (strcmp(geonames_city_get_country_code(c), "CN") == 0)
      printf("%s\t%s\t%.4f\t%.4f\t%u\n", geonames_city_get_state(c), geonames_city_get_name(c),
             geonames_city_get_longitude(c), geonames_city_get_latitude(c), geonames_city_get_population(c));
    geonames_city_free(c);
  }
  return 0;
}
