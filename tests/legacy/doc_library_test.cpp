// The shared library carries the older game document: it is built when the
// library is loaded although no export reaches it, and it stays hidden.
#include <elf.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "legacy/legacy_doc.h"

namespace tavik::test {
namespace {

TEST(DocLibrary, TheLibraryHoldsTheDocumentAsALocalObject) {
  std::ifstream in(TAVIK_LIBRARY_PATH, std::ios::binary);
  const std::vector<char> f{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GE(f.size(), sizeof(Elf64_Ehdr));
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(f.data());
  const auto* sh = reinterpret_cast<const Elf64_Shdr*>(f.data() + eh->e_shoff);
  int found = 0;
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (sh[i].sh_type != SHT_SYMTAB && sh[i].sh_type != SHT_DYNSYM) continue;
    const char* strtab = f.data() + sh[sh[i].sh_link].sh_offset;
    const auto* sym = reinterpret_cast<const Elf64_Sym*>(f.data() + sh[i].sh_offset);
    for (std::size_t k = 0; k < sh[i].sh_size / sizeof(Elf64_Sym); ++k) {
      if (std::string(strtab + sym[k].st_name) != "_ZN5tavik10legacy_docE") continue;
      ++found;
      EXPECT_EQ(sh[i].sh_type, static_cast<Elf64_Word>(SHT_SYMTAB)) << "the document is not exported";
      EXPECT_EQ(ELF64_ST_BIND(sym[k].st_info), STB_LOCAL);
      EXPECT_EQ(ELF64_ST_TYPE(sym[k].st_info), STT_OBJECT);
      EXPECT_NE(sym[k].st_shndx, SHN_UNDEF);
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
      // clang's address checker counts the guard zone after the object in its size
      EXPECT_GE(sym[k].st_size, sizeof(LegacyGoDoc));
      continue;
#endif
#endif
      EXPECT_EQ(sym[k].st_size, sizeof(LegacyGoDoc));
    }
  }
  EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace tavik::test
