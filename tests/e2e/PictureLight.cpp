// Prints how light a PNG picture is: the mean over its pixels of (r + g + b) / 3, from 0
// (black) to 255 (white), with one decimal. Exits with 1 and a message when the file is
// not a picture.
//   kestrova-picture-light PICTURE
#include <stb/stb_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrova-picture-light PICTURE\n");
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        std::fprintf(stderr, "%s: %s\n", argv[1], reason ? reason : "not a picture");
        return 1;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    double sum = 0;
    for (size_t i = 0; i < count * 3; ++i) sum += pixels[i];
    stbi_image_free(pixels);
    std::printf("%.1f\n", count ? sum / (3.0 * static_cast<double>(count)) : 0.0);
    return 0;
}
