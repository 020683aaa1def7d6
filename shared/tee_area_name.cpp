// The tee area and round type names.
#include "shared/tee_area_name.h"

namespace shared {

// Only the characters '1', '2' and '3' have names. A blank or '0' gets eight spaces, as the tests
// check.
std::string TeeAreaName(char tee_area) {
  switch (tee_area) {
    case '1': return "[Front] ";
    case '2': return "[Middle]";
    case '3': return "[Back]  ";
    default: return std::string(8, ' ');
  }
}

// Unlike the screen name, an unknown or blank tee area prints as "BACK" here, never as blanks.
std::string TeeAreaPrintName(const std::string& tee_area) {
  if (tee_area == "1") return "FRONT";
  if (tee_area == "2") return "MIDDLE";
  return "BACK";
}

// An unknown round type gives an empty string, not padding.
std::string RoundTypePrintName(const std::string& round_type) {
  if (round_type == "1") return "FRONT-9";
  if (round_type == "2") return "BACK-9";
  if (round_type == "3") return "18-HOLE";
  return "";
}

}  // namespace shared
