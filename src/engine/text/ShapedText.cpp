/*
 * Chooses fonts and glyphs for a whole text with HarfBuzz, and finds where its rows may break with
 * ICU. The text is cut at line breaks; each paragraph is put into reading order, then given levels
 * and break positions, then shaped run by run. Cells are indexed by character, and the index also
 * travels through HarfBuzz as the cluster number, which is how glyphs find their way back to their
 * cells.
 */
#include "engine/text/ShapedText.h"

#include <algorithm>
#include <memory>

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/core/Fault.h"
#include "engine/text/FontFace.h"
#include "engine/text/ReadingOrder.h"

namespace engine {
namespace {

/// Characters that one call of the shaper takes.
struct Run {
    int begin = 0, end = 0;
    Font::Choice font;
    UScriptCode script = USCRIPT_COMMON;
};

/// Common for what belongs to no script of its own.
UScriptCode ScriptOf(char32_t code) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(code, &status);
    return script == USCRIPT_INHERITED ? USCRIPT_COMMON : script;
}

// The first kana or Hangul decides for the whole text, so that ideographs before it get the same
// region as those after it.
HanRegion RegionOf(const std::vector<StyledCharacter>& characters) {
    for (const StyledCharacter& character : characters) {
        const UScriptCode script = ScriptOf(character.code);
        if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA) return HanRegion::Japanese;
        if (script == USCRIPT_HANGUL) return HanRegion::Korean;
    }
    return Font::DefaultRegion();
}

/// A mark or a joiner, which stays with the letter before it.
bool Clings(char32_t code) {
    return U_GET_GC_MASK(code) & (U_GC_M_MASK | U_GC_CF_MASK);
}

/// Emoji are drawn in one colour, so a skin tone becomes a joiner, which shows nothing.
char32_t WithoutSkinTone(char32_t code) {
    return u_hasBinaryProperty(code, UCHAR_EMOJI_MODIFIER) ? U'\u200D' : code;
}

UBreakIterator* LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    // Opened once and shared by all texts, so only one paragraph can be searched at a time. If
    // opening fails, the null is kept and every later call throws too.
    static UBreakIterator* const breaker = ubrk_open(UBRK_LINE, "@lb=strict", nullptr, 0, &status);
    if (!breaker) throw Fault("Cannot load the line-breaking rules");
    return breaker;
}

class Shaper {
public:
    Shaper(ShapedText& text, const Font& font) : text(text), font(font), region(RegionOf(text.characters)) {}

    void AddParagraph(int begin, int end, bool reversed) {
        const std::span characters = std::span(text.characters).subspan(begin, end - begin);
        // This reorders `text.characters` itself through the span, so it must come before the
        // levels, breaks and runs, which all use the new positions.
        const Directions directions = PutInReadingOrder(characters, reversed);
        text.paragraphs.push_back({begin, end, directions.base});
        for (int i = begin; i < end; ++i) text.cells[i].level = directions.levels[i - begin];
        FindBreaks(begin, OneUnitEach(characters));
        for (int at = begin; at < end;) {
            if (text.characters[at].sprite.empty()) {
                const Run run = RunFrom(at, end);
                Shape(run);
                at = run.end;
            } else {
                text.cells[at++].advance = ShapedText::spriteAdvance;
            }
        }
    }

private:
    void FindBreaks(int begin, const std::u16string& units) {
        UErrorCode status = U_ZERO_ERROR;
        const int length = static_cast<int>(units.size());
        ubrk_setText(LineBreaker(), units.data(), length, &status);
        // `at` is where a row would begin, so `units[at - 1]` is the last character before the
        // break. After a Hangul syllable the break is refused; after a space it is kept.
        for (int at; (at = ubrk_next(LineBreaker())) != UBRK_DONE && at < length;) {
            // Korean is broken at its spaces, not between the syllables of a word.
            text.cells[begin + at].mayStartRow = ScriptOf(units[at - 1]) != USCRIPT_HANGUL;
        }
    }

    Font::Choice FontOf(const StyledCharacter& c) const {
        return font.Choose(c.code, c.bold, c.italic, region);
    }

    Run RunFrom(int begin, int limit) const {
        Run run{begin, begin, FontOf(text.characters[begin])};
        for (; run.end < limit; ++run.end) {
            const StyledCharacter& next = text.characters[run.end];
            if (!next.sprite.empty() || text.cells[run.end].level != text.cells[begin].level) break;
            // Checked before the font is chosen anew, because a mark that went to another font
            // would be shaped apart from its letter.
            if (Clings(next.code) && run.font.face->Has(next.code)) continue;
            if (FontOf(next) != run.font) break;
            const UScriptCode script = ScriptOf(next.code);
            // Digits and punctuation at the start take the first real script that follows: "1 A"
            // is one run, and a Cyrillic letter after it begins the next.
            if (run.script == USCRIPT_COMMON) run.script = script;
            if (script != USCRIPT_COMMON && script != run.script) break;
        }
        return run;
    }

    void Shape(const Run& run) {
        // Optional ligatures would be revealed, and stepped over by a caret, two letters at a time.
        static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
        // Clearing also drops the direction, language and script of the run before, so they are
        // set again below.
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (int i = run.begin; i < run.end; ++i) {
            hb_buffer_add(buffer.get(), WithoutSkinTone(text.characters[i].code), i);
            // `TakeGlyphs` sets this again for characters that own a glyph. The others were merged
            // into a cluster before them and keep an advance of 0.
            text.cells[i].startsCluster = false;
        }
        hb_buffer_set_direction(buffer.get(),
                                text.cells[run.begin].level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
        // Only the script is still unset and gets guessed. The fixed language keeps the system's
        // locale from changing the shapes.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(run.font.face->Shaper(), buffer.get(), &noLigatures, 1);
        TakeGlyphs(run.font);
    }

    void TakeGlyphs(Font::Choice choice) {
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const float unit = choice.face->Unit();
        for (unsigned i = 0; i < count; ++i) {
            const int character = static_cast<int>(glyphs[i].cluster);
            ShapedText::Cell& cell = text.cells[character];
            // The advance so far is where the next glyph of the same cluster starts: with advances
            // of 0.5 and 0.3 em, the second stands at 0.5 and the cell ends up with 0.8.
            const Vec2 offset = Vec2(cell.advance, 0) + Vec2(places[i].x_offset, places[i].y_offset) * unit;
            text.glyphs.push_back({choice, glyphs[i].codepoint, character, offset});
            cell.startsCluster = true;
            cell.advance += places[i].x_advance * unit;
        }
    }

    ShapedText& text;
    const Font& font;
    HanRegion region;
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer{hb_buffer_create(), hb_buffer_destroy};
};

}  // namespace

ShapedText ShapeText(std::vector<StyledCharacter> characters, const Font& font, bool reversed) {
    const int count = static_cast<int>(characters.size());
    ShapedText text{std::move(characters), std::vector<ShapedText::Cell>(count)};
    Shaper shaper(text, font);
    // One turn past the last character closes the last paragraph. "a\n" gives 0 to 1 and 2 to 2,
    // and an empty text gives one empty paragraph, so there is always at least one for the layout
    // to make a row of.
    for (int begin = 0, end = 0; end <= count; ++end) {
        if (end < count && text.characters[end].code != U'\n') continue;
        shaper.AddParagraph(begin, end, reversed);
        begin = end + 1;
    }
    // Right-to-left runs come out of HarfBuzz with their last character first. The sort must be
    // stable to keep the order of the glyphs within a cluster.
    std::ranges::stable_sort(text.glyphs, {}, &ShapedText::Glyph::character);
    return text;
}

}  // namespace engine
