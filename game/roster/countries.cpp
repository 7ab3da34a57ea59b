#include "game/roster/countries.h"

const char CountryNames[CountryCount][CountryNameSize] = {
    "Austria",   "Bahamas",   "Barbados",    "Belgium",   "Bermuda",   "Bolivia",     "Brazil",
    "Chile",     "Columbia",  "Costa R",     "Czech R",   "Dom Rep",   "Ecuador",     "Finland",
    "Greece",    "Guatemala", "Honduras",    "Iceland",   "Jamaica",   "Norway",      "Panama",
    "Peru",      "Portugal",  "Trinidad",    "Uruguay",   "Venezuela", "Brunei",      "Egypt",
    "Fiji",      "India",     "Indonesia",   "Israel",    "Kenya",     "Lebanon",     "Malaysia",
    "Morocco",   "Myanmar",   "Nigeria",     "Pakistan",  "China",     "Phillipines", "P-N-Guinea",
    "R-O-Korea", "S-Arabia",  "Singapore",   "Sri-Lanka", "Thailand",  "Zambia",      "Argentina",
    "Austria",   "Canada",    "Denmark",     "England",   "France",    "Germany",     "Ireland",
    "Italy",     "Japan",     "Mexico",      "N.Zealand", "Paraguay",  "Scotland",    "S.Africa",
    "Spain",     "Sweden",    "Switzerland", "USA",       "Wales",     "Zimbabwe",
};

const char* countryName(int k) {
    return k >= 0 && k < CountryCount ? CountryNames[k] : "";
}
