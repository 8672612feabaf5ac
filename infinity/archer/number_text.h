#pragma once
// Numbers as the information panel writes them: a float in its shortest exact form ("12.5",
// "10"), and a float with at most two decimals, trailing zeros dropped ("0.##").

#include <string>

namespace infinity {

std::string floatText(float value);
std::string floatTextTwoDecimals(float value);

}  // namespace infinity
