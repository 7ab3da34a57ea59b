// Numbers and club marks: the same in both editions.
#include "game/base/texts.h"

// Holds the button marks that both editions share. textIn subtracts SYMBOL_FIRST and uses the
// result as position, without comparing the id field, so the rows must follow the enum's order:
// SYMBOL_PLUS lies 16 past SYMBOL_FIRST and finds "+" as the seventeenth entry.
const TextEntry Symbols[SymbolCount] = {
    {SYMBOL_DR, "DR"},   {SYMBOL_2W, "2W"},   {SYMBOL_3W, "3W"},   {SYMBOL_4W, "4W"},
    {SYMBOL_5W, "5W"},   {SYMBOL_1I, "1I"},   {SYMBOL_2I, "2I"},   {SYMBOL_3I, "3I"},
    {SYMBOL_4I, "4I"},   {SYMBOL_5I, "5I"},   {SYMBOL_6I, "6I"},   {SYMBOL_7I, "7I"},
    {SYMBOL_8I, "8I"},   {SYMBOL_9I, "9I"},   {SYMBOL_PW, "PW"},   {SYMBOL_SW, "SW"},
    {SYMBOL_PLUS, "+"},  {SYMBOL_MINUS, "-"}, {SYMBOL_1, "1"},     {SYMBOL_2, "2"},
    {SYMBOL_3, "3"},     {SYMBOL_4, "4"},     {SYMBOL_5, "5"},     {SYMBOL_6, "6"},
    {SYMBOL_7, "7"},     {SYMBOL_8, "8"},     {SYMBOL_9, "9"},     {SYMBOL_10, "10"},
    {SYMBOL_11, "11"},   {SYMBOL_12, "12"},   {SYMBOL_13, "13"},   {SYMBOL_14, "14"},
    {SYMBOL_15, "15"},   {SYMBOL_16, "16"},   {SYMBOL_17, "17"},   {SYMBOL_18, "18"},
    {SYMBOL_50, "50"},   {SYMBOL_75, "75"},   {SYMBOL_100, "100"}, {SYMBOL_125, "125"},
    {SYMBOL_150, "150"}, {SYMBOL_175, "175"},
};
