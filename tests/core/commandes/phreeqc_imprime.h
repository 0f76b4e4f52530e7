#pragma once
// What PHREEQC itself printed, read by the tests independently of the program:
// the saturation indices of each initial solution, line by line.

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace ionaris::test {

struct SolutionImprimee {
  std::string entete;                     // the "Initial solution ..." line
  std::map<std::string, std::string> si;  // phase -> SI as printed
};

// Every initial solution before the batch reactions, with the phases of its
// "Saturation indices" section ("  Phase  SI  log IAP  log K  formula").
inline std::vector<SolutionImprimee> solutions_imprimees(const std::string& sortie) {
  std::vector<SolutionImprimee> r;
  std::istringstream in(sortie);
  bool dans_indices = false;
  for (std::string l; std::getline(in, l);) {
    if (l.find("Beginning of batch-reaction calculations") != std::string::npos) break;
    if (l.rfind("Initial solution ", 0) == 0) {
      r.push_back({l, {}});
      dans_indices = false;
    } else if (l.find("-Saturation indices-") != std::string::npos) {
      dans_indices = !r.empty();
    } else if (dans_indices && l.rfind("  ", 0) == 0) {
      std::istringstream mots(l);
      std::string phase, si, iap;
      if (mots >> phase >> si >> iap && phase != "Phase" &&
          (std::isdigit(static_cast<unsigned char>(si.back()))))
        r.back().si[phase] = si;
    } else if (dans_indices && l.rfind("**", 0) == 0) {
      dans_indices = false;
    }
  }
  return r;
}

}  // namespace ionaris::test
