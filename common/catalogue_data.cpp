// The pictures the build drew are carried in the program's read-only data as
// they are, so showing one costs neither decoding nor a copy: the system maps
// the pages of the pictures in use, and only those.
#include "common/pictures.h"

// REKENBORD_CATALOGUE_FILE is set by assets/pictures.cmake.
asm(".pushsection .rodata\n"
    ".balign 64\n"
    ".globl rekenbord_catalogue_begin\n"
    ".hidden rekenbord_catalogue_begin\n"
    "rekenbord_catalogue_begin:\n"
    ".incbin \"" REKENBORD_CATALOGUE_FILE "\"\n"
    ".globl rekenbord_catalogue_end\n"
    ".hidden rekenbord_catalogue_end\n"
    "rekenbord_catalogue_end:\n"
    ".popsection\n");

extern "C" const char rekenbord_catalogue_begin[];
extern "C" const char rekenbord_catalogue_end[];

namespace rekenbord {

static_assert(catalogueAlignment == 64, "the catalogue is placed at the alignment its pixels need");

QByteArrayView builtCatalogue() { return QByteArrayView(rekenbord_catalogue_begin, rekenbord_catalogue_end); }

} // namespace rekenbord
