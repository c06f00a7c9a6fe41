#pragma once

#include <QString>

#include <cstddef>
#include <random>

// Names the generated archives are filled from, so the benchmarks read realistic Italian
// records: common surnames and given names, and street names found in every town.
namespace BenchNames {

inline const char *const kSurnames[] = {
    "Rossi",      "Russo",  "Ferrari",  "Esposito", "Bianchi",  "Romano",    "Colombo",  "Ricci",
    "Marino",     "Greco",  "Bruno",    "Gallo",    "Conti",    "De Luca",   "Mancini",  "Costa",
    "Giordano",   "Rizzo",  "Lombardi", "Moretti",  "Barbieri", "Fontana",   "Santoro",  "Mariani",
    "Rinaldi",    "Caruso", "Ferrara",  "Galli",    "Martini",  "Leone",     "Longo",    "Gentile",
    "Martinelli", "Vitale", "Lombardo", "Serra",    "Coppola",  "De Santis", "D'Angelo", "Marchetti"};
inline const char *const kGivenNames[] = {"Mario",    "Giulia",    "Luca",    "Anna",   "Marco",
                                          "Sara",     "Paolo",     "Chiara",  "Andrea", "Elena",
                                          "Giovanni", "Francesca", "Stefano", "Laura"};
inline const char *const kStreets[] = {"Garibaldi", "Mazzini", "Roma",      "Dante",
                                       "Verdi",     "Cavour",  "Matteotti", "Marconi"};

template <std::size_t N> QString pick(std::mt19937 &rng, const char *const (&list)[N]) {
    return QString::fromUtf8(list[rng() % N]);
}

} // namespace BenchNames
