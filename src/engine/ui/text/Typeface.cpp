/*
 * Reads one font through FreeType and turns characters into advances and distance fields. The
 * constructor keeps the file's bytes, starts a library and opens a face at one fixed pixel size.
 * `Advance` and `Render` both go through `Load`, which fills the face's single glyph slot, so each
 * call overwrites the glyph of the one before.
 */
#include "engine/ui/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "engine/content/Resources.h"

namespace Engine {

Typeface::Typeface(std::string_view path) : _file(Resources::ReadBytes(path, ".ttf").value_or("")) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot start");
    _library.reset(library);
    // `bsdf` is FreeType's module for distance fields made from bitmaps, the way `Render` takes.
    // Its spread has to be set before the first glyph is rendered.
    FT_Property_Set(library, "bsdf", "spread", &Spread);

    const auto* const bytes = reinterpret_cast<const FT_Byte*>(_file.data());
    // FreeType does not copy these bytes, so `_file` must stay unchanged while the face is open.
    // It is declared before `_library` and so is destroyed after it.
    if (FT_New_Memory_Face(library, bytes, std::ssize(_file), 0, &_face) != 0 ||
        FT_Set_Pixel_Sizes(_face, 0, PixelSize) != 0) {
        throw ContentError(Resources::FileOf(path, ".ttf") + ": this font is missing or cannot be read");
    }
}

float Typeface::Advance(char32_t character) {
    constexpr float FixedPointOne = 65536;
    // The linear advance is in 16.16 fixed point pixels: 2097152 / 65536 is 32 pixels, and 32 / 64
    // is half a font size.
    return Load(character) ? static_cast<float>(_face->glyph->linearHoriAdvance) / FixedPointOne / PixelSize : 0;
}

DistanceField Typeface::Render(char32_t character) {
    // By way of a plain bitmap, which is many times quicker than from the outline and does not mind overlaps.
    FT_GlyphSlot glyph = _face->glyph;
    // The order matters: the first rendering leaves a bitmap in the slot, and the second makes the
    // field from that. A blank has no rows and stops in between.
    if (!Load(character) || FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0 || glyph->bitmap.rows == 0 ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }

    const glm::ivec2 size(glyph->bitmap.width, glyph->bitmap.rows);
    // `bitmap_top` is the height of the top row above the baseline. With a top of 40 and 60 rows,
    // the bottom lies at -20.
    DistanceField field{{glyph->bitmap_left, glyph->bitmap_top - size.y}, size};
    // FreeType's first row is the top one, so the rows are copied from the last to the first. They
    // lie `pitch` bytes apart, which can be more than the width.
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* const first = glyph->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * glyph->bitmap.pitch;
        field.values.insert(field.values.end(), first, first + size.x);
    }
    return field;
}

bool Typeface::Load(char32_t character) {
    return FT_Load_Char(_face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
}

void Typeface::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

}  // namespace Engine
