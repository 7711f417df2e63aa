"""General MIDI programs and the drum kits of XG, by the names the scores use."""

PROGRAMS = """
acoustic_grand_piano bright_acoustic_piano electric_grand_piano honky_tonk_piano electric_piano_1
electric_piano_2 harpsichord clavinet celesta glockenspiel music_box vibraphone marimba xylophone
tubular_bells dulcimer drawbar_organ percussive_organ rock_organ church_organ reed_organ accordion
harmonica tango_accordion nylon_guitar steel_guitar jazz_guitar clean_guitar muted_guitar
overdriven_guitar distortion_guitar guitar_harmonics acoustic_bass finger_bass pick_bass
fretless_bass slap_bass_1 slap_bass_2 synth_bass_1 synth_bass_2 violin viola cello contrabass
tremolo_strings pizzicato_strings orchestral_harp timpani string_ensemble_1 string_ensemble_2
synth_strings_1 synth_strings_2 choir_aahs voice_oohs synth_voice orchestra_hit trumpet trombone
tuba muted_trumpet french_horn brass_section synth_brass_1 synth_brass_2 soprano_sax alto_sax
tenor_sax baritone_sax oboe english_horn bassoon clarinet piccolo flute recorder pan_flute
blown_bottle shakuhachi whistle ocarina square_lead saw_lead calliope_lead chiff_lead charang_lead
voice_lead fifths_lead bass_lead new_age_pad warm_pad polysynth_pad choir_pad bowed_pad
metallic_pad halo_pad sweep_pad rain_fx soundtrack_fx crystal_fx atmosphere_fx brightness_fx
goblins_fx echoes_fx sci_fi_fx sitar banjo shamisen koto kalimba bagpipe fiddle shanai tinkle_bell
agogo steel_drums woodblock taiko_drum melodic_tom synth_drum reverse_cymbal guitar_fret_noise
breath_noise seashore bird_tweet telephone_ring helicopter applause gunshot
""".split()
assert len(PROGRAMS) == 128
PROGRAM = {name: number for number, name in enumerate(PROGRAMS)}

# Drum kits (program numbers on a drum channel).
KITS = {"standard_kit": 0, "room_kit": 8, "power_kit": 16, "electronic_kit": 24, "analog_kit": 25,
        "jazz_kit": 32, "brush_kit": 40, "orchestra_kit": 48}

# Drum sounds of the General MIDI key map.
DRUMS = {
    "kick2": 35, "kick": 36, "rim": 37, "snare": 38, "clap": 39, "snare2": 40, "floor": 41,
    "hat": 42, "floor2": 43, "pedal": 44, "tom_lo": 45, "open": 46, "tom_mid": 47, "tom_mid2": 48,
    "crash": 49, "tom_hi": 50, "ride": 51, "china": 52, "bell": 53, "tamb": 54, "splash": 55,
    "cowbell": 56, "crash2": 57, "ride2": 59, "bongo_hi": 60, "bongo_lo": 61, "conga_mute": 62,
    "conga_hi": 63, "conga_lo": 64, "timbale_hi": 65, "timbale_lo": 66, "cabasa": 69, "shaker": 70,
    "whistle_short": 71, "guiro": 73, "claves": 75, "wood_hi": 76, "wood_lo": 77, "triangle_mute": 80,
    "triangle": 81,
}
