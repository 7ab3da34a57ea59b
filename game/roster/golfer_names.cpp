/*
 * Two constant name tables, read by index, so reordering entries gives an index another name.
 * Every name fits a record's 13 letters and NUL.
 */
#include "game/roster/golfer_names.h"

// Initial, full stop, blank, surname: 5 to 11 characters. All invented.
const char* const ComputerGolferNames[ComputerGolfers] = {
    "A. Varnholt", "B. Quennell", "C. Brisquet", "D. Thandry",  "E. Mollwick", "F. Pelloran",
    "G. Garrowby", "H. Stenlake", "I. Ivorsen",  "J. Dunmarsh", "K. Kettrow",  "L. Albrecq",
    "M. Fenwold",  "N. Harrowen", "O. Castelmo", "P. Lindgrav", "R. Okonore",  "S. Velasquo",
    "T. Marrenby", "U. Tavistan", "V. Brookhal", "W. Sallowin", "Y. Tamasuki", "Z. Orlovec",
    "A. Pendrew",  "B. Hallgrim", "C. Mbeloka",  "D. Sorvanti", "E. Trelawne", "F. Bexhale",
    "G. Noordwyk", "H. Castrino", "J. Wexcombe", "K. Abernoth", "L. Ferrazzo", "M. Quintard",
    "N. Oyelaran", "O. Strelitz", "P. Hadderly", "R. Moncrath", "S. Yelverd",  "T. Gorsedd",
    "V. Almqvor",  "W. Thistley", "A. Rookhay",  "B. Delacorn", "C. Ventrell", "D. Kasimbe",
    "E. Pollexen", "F. Arkwell",  "G. Tamburo",  "H. Skelding", "I. Marchetz", "J. Ollerton",
    "K. Bramwith", "L. Navarrin", "M. Eskvale",  "N. Fairhope", "O. Lindqvar", "P. Tressid",
    "R. Haverlo",  "S. Cordovan", "T. Wyckhame", "U. Brennagh",
};

// The sizes are fixed in the header: surplus names would not compile, while a shortened list would
// leave null pointers at its end. That holds for the table of computer golfers as well.
const char* const DefaultPlayerNames[4] = {"A. Hedley", "B. Marlowe", "C. Renwick", "D. Ashby"};
