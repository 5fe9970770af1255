/*
 * Checks a shared library's file before it is handed to the loader. It reads the file size, checks
 * the ELF magic and the class against this program's pointer size, then reads the ELF header and
 * program header table of that class through one template. The file must be a shared object for
 * the machine this program was built for, and each loadable, dynamic or interpreter segment must
 * end inside the file. A failed check returns false through Fail, which writes a short reason when
 * a string is given.
 */
#include "ADElfCheck.h"

#include <elf.h>
#include <fstream>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr unsigned kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr unsigned kMachine = EM_386;
#else
// EM_NONE on other machines turns off the machine check in CheckHeaders.
constexpr unsigned kMachine = EM_NONE;
#endif

// Returns false so that callers can write return Fail(...) in one step; why may be null.
bool Fail(std::string* why, const char* reason) {
    if (why != nullptr) {
        *why = reason;
    }
    return false;
}

// One body serves both classes: Ehdr and Phdr are the 32-bit or the 64-bit header types.
template <class Ehdr, class Phdr>
bool CheckHeaders(std::ifstream& in, unsigned long long size, std::string* why) {
    Ehdr header{};
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) {
        return Fail(why, "file too short for an ELF header");
    }
    if (header.e_type != ET_DYN) {
        return Fail(why, "not a shared library");
    }
    if (kMachine != EM_NONE && header.e_machine != kMachine) {
        return Fail(why, "built for another machine");
    }
    // The entry size must equal sizeof(Phdr) so the table can be read straight into an array of
    // Phdr.
    if (header.e_phentsize != sizeof(Phdr) || header.e_phnum == 0) {
        return Fail(why, "no usable program headers");
    }
    // Computed in 64-bit unsigned arithmetic, e.g. e_phoff 64 and 9 entries of 56 bytes end at 64
    // + 504 = 568.
    const unsigned long long tableEnd = static_cast<unsigned long long>(header.e_phoff) +
                                        static_cast<unsigned long long>(header.e_phnum) * sizeof(Phdr);
    if (tableEnd > size) {
        return Fail(why, "truncated (program headers past the end of the file)");
    }
    std::vector<Phdr> table(header.e_phnum);
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!in.read(reinterpret_cast<char*>(table.data()),
                 static_cast<std::streamsize>(tableEnd - header.e_phoff))) {
        return Fail(why, "truncated (program headers unreadable)");
    }
    // Only segments the loader maps or reads are checked; notes and other types may point
    // anywhere.
    for (const Phdr& segment : table) {
        if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC && segment.p_type != PT_INTERP) {
            continue;
        }
        const unsigned long long end = static_cast<unsigned long long>(segment.p_offset) +
                                       static_cast<unsigned long long>(segment.p_filesz);
        // end < p_offset catches a sum that wrapped past 2^64 and would otherwise look small
        // enough.
        if (end < segment.p_offset || end > size) {
            return Fail(why, "truncated (a segment lies past the end of the file)");
        }
    }
    return true;
}

} // namespace

// The size is taken by seeking to the end, before any header is read.
bool ADElfLooksLoadable(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Fail(why, "cannot be read");
    }
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    // tellg gives -1 when the stream cannot report a position.
    if (end < 0) {
        return Fail(why, "cannot be read");
    }
    const auto size = static_cast<unsigned long long>(end);
    unsigned char ident[EI_NIDENT] = {};
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(ident), EI_NIDENT) || ident[EI_MAG0] != ELFMAG0 ||
        ident[EI_MAG1] != ELFMAG1 || ident[EI_MAG2] != ELFMAG2 || ident[EI_MAG3] != ELFMAG3) {
        return Fail(why, "not an ELF file");
    }
    // A library of the other class could never load into this process, so it gets its own reason.
    if (ident[EI_CLASS] == ELFCLASS64) {
        if (sizeof(void*) != 8) {
            return Fail(why, "64-bit library in a 32-bit program");
        }
        return CheckHeaders<Elf64_Ehdr, Elf64_Phdr>(in, size, why);
    }
    if (ident[EI_CLASS] == ELFCLASS32) {
        if (sizeof(void*) != 4) {
            return Fail(why, "32-bit library in a 64-bit program");
        }
        return CheckHeaders<Elf32_Ehdr, Elf32_Phdr>(in, size, why);
    }
    return Fail(why, "unknown ELF class");
}
