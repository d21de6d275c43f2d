// The program's fixed list of texture files: 36 groups that expand into 455 rows
// (file name, engine slot, size, type code, depth) in six families. Plain C++, so
// that the texture generator can write the same list the loader reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TextureCatalogue {

// The families in load order; each answers to one texture flag of an add-on.
enum EFamily { e2d = 0, eCd0, eCd2, eAn, eNat, eLi, eFamilyCount };

// One per family, indexed by EFamily.
using Families = std::array<bool, eFamilyCount>;

struct SRow {
    std::string name; // file name with ".dat"
    int slot;
    int width;
    int height;
    int type;    // how the texture preview draws it
    int convert; // 1: stored as 8-bit RGB after loading
    EFamily family;
};

// Bytes per texel of every texture file: 16-bit RGB.
constexpr int kBytesPerTexel = 6;

// Every row in load order: families 2d, cd0, cd2, an, nat, li, groups in table
// order, files in ascending number.
const std::vector<SRow>& Rows();

// The most bytes the library ever reads of the texture file `name`: its row's
// width x height x kBytesPerTexel, or the largest row's for a name not listed.
uint64_t MostBytesRead(const std::string& name);

// The slots a family marks as needed before its rows load, in marking order.
const std::vector<int>& FixedSlots(EFamily family);

// The families that at least one valid add-on slot enables. `Slots` is any range
// of records with the add-on registry's fields bValid and bTextures...;
// bTextures3d enables no family.
template <class Slots>
Families EnabledFamilies(const Slots& addons)
{
    Families f{};
    for (const auto& s : addons) {
        if (!s.bValid)
            continue;
        f[e2d] = f[e2d] || s.bTextures2d;
        f[eCd0] = f[eCd0] || s.bTexturesCd0;
        f[eCd2] = f[eCd2] || s.bTexturesCd2;
        f[eAn] = f[eAn] || s.bTexturesAn;
        f[eNat] = f[eNat] || s.bTexturesNat;
        f[eLi] = f[eLi] || s.bTexturesLi;
    }
    return f;
}

} // namespace TextureCatalogue
