#pragma once
// The form of a copied passage as the reader chose it, kept in the preferences under "citation/".

#include "navigation/citation.h"

namespace lexaro::preferences {

navigation::CitationFormat chosenCitationFormat();
void chooseCitationFormat(const navigation::CitationFormat& format);

}  // namespace lexaro::preferences
