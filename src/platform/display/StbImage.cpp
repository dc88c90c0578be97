// The one translation unit that holds the image decoder. Only PNG and JPEG are
// compiled in: the game ships nothing else, and fewer decoders take less untrusted input.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
