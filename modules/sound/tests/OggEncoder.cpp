/*
 * Builds a short Ogg Vorbis stream entirely in memory. It sets up a mono VBR encoder, writes the
 * three header packets onto their own flushed pages, and feeds one buffer of a 440 Hz sine wave
 * before marking the end of input. It then drains encoded blocks into packets and packets into
 * pages, and Append joins each page onto the output string. An empty string comes back when the
 * encoder refuses its settings.
 */
#include "OggEncoder.h"

#include <cmath>
#include <cstdlib>
#include <vorbis/vorbisenc.h>

namespace {

// A page is stored as its header bytes followed directly by its body bytes.
void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

} // namespace

std::string MakeOggTone(int milliseconds) {
    constexpr long kRate = 22050;
    vorbis_info info;
    vorbis_info_init(&info);
    // Mono at 22050 Hz with VBR quality 0.3; on failure only the info has been set up, so only it
    // is cleared.
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.3f) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces the headers onto pages of their own before any audio page, as Ogg Vorbis
    // decoders expect.
    while (ogg_stream_flush(&stream, &page) != 0) {
        Append(out, page);
    }

    // For example, 150 ms gives 22050 * 150 / 1000 = 3307 samples, with the half sample truncated.
    const int samples = static_cast<int>(kRate * milliseconds / 1000);
    float** buffer = vorbis_analysis_buffer(&dsp, samples);
    for (int i = 0; i < samples; ++i) {
        buffer[0][i] = 0.3f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / kRate);
    }
    vorbis_analysis_wrote(&dsp, samples);
    // Writing zero samples marks the end of input, so the encoder emits its last blocks.
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) {
                Append(out, page);
            }
        }
    }
    // The final flush writes out a partly filled page, which pageout holds back.
    while (ogg_stream_flush(&stream, &page) != 0) {
        Append(out, page);
    }

    // Teardown runs in the reverse order of setup.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
