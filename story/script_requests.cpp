// The five requests: before each stage a client comes to the shop with something lost.
// Speaker column: the name padded to six full-width cells; a continuation is indented seven.
#include "story/script.h"

namespace story {
namespace {

// Stage 1: a tennis player has hit her lucky ball over the fence. The boy brings the flash
// camera he built, ライト君, which the later scenes and the battle call by name.
constexpr const char* kStage1[] = {
    "マリナ　　　「こんにちは！　テニス部のマリナです。じつは、",
    "　　　　　　　大事なボールをフェンスの向こうに打ちこんでしまって」",
    "ライト　　　「ボールなら、売店でいくらでも売ってますよ？」",
    "マリナ　　　「ダメなんです！　初めて試合に勝った日のボールで、",
    "　　　　　　　わたしのお守りなんです。お願い、見つけてください！」",
    "健　　　　　「わかりました。フェンスの向こうは雑木林でしたね。",
    "　　　　　　　ライト、林は暗いぞ。きみの発明品を持っていこう」",
    "ライト　　　（ぼくのカメラ『ライト君』の出番だ。……虫、多そう）",
};
constexpr Block kStage1Blocks[] = {
    {0, 2, kOthers, false}, {2, 1, kBoy, false}, {3, 2, kOthers, false}, {5, 2, kHero, true}, {7, 1, kBoy, false},
};

// Stage 2: a gourmet wants an egg from the mountain; the boy remembers his homework.
constexpr const char* kStage2[] = {
    "男爵　　　　「ごきげんよう。わたくし、美食をきわめる者ですぞ。",
    "　　　　　　　裏山の頂に、幻のニジイロ鳥が巣をかけたとか。",
    "　　　　　　　その卵で、究極のオムレツを作りたいのですぞ！」",
    "健　　　　　「幻の鳥の卵ですか……。山道はけわしそうですね」",
    "ライト　　　「あっ、ぼく、明日までに理科の宿題があるんだった。",
    "　　　　　　　それに、ライト君の調整もしなくちゃいけないし。",
    "　　　　　　　というわけで、健さん、がんばってね！」",
    "健　　　　　「……逃げたな。まあいい、ひとりで行ってくるよ」",
};
constexpr Block kStage2Blocks[] = {
    {0, 3, kOthers, false},
    {3, 1, kHero, false},
    {4, 3, kBoy, true},
    {7, 1, kHero, false},
};

// Stage 3: a raccoon ran off with a little girl's tangerine; raccoons wash their food in the
// river, then peel it and eat it.
constexpr const char* kStage3[] = {
    "ミカ　　　　「あのね、おばあちゃんがくれたミカンをね、",
    "　　　　　　　しましまのしっぽの子が、もってっちゃったの。",
    "　　　　　　　ミカ、まだひとくちもたべてないのに……」",
    "健　　　　　「しましまのしっぽ……アライグマかな」",
    "ライト　　　「アライグマは、食べ物を水で洗うくせがあるんだ。",
    "　　　　　　　だとしたら、行き先は川のほうだね！」",
    "健　　　　　「よし、川へ向かおう。ミカちゃん、待っててね」",
    "ライト　　　「急ごう！　皮をむかれたら、もう食べられちゃうよ」",
    "ミカ　　　　「うん！　おにいちゃんたち、がんばって！」",
};
constexpr Block kStage3Blocks[] = {
    {0, 3, kOthers, false}, {3, 1, kHero, false}, {4, 2, kBoy, false},
    {6, 1, kHero, true},    {7, 1, kBoy, false},  {8, 1, kOthers, false},
};

// Stage 4: a sprinter lost his gold medal after the party.
constexpr const char* kStage4[] = {
    "熊谷　　　　「押忍！　陸上短距離の熊谷っす！　面目ないっす、",
    "　　　　　　　島の大会でもらった金メダルを失くしたっす！」",
    "ライト　　　「えっ、新聞にのってた、あの熊谷選手！？」",
    "熊谷　　　　「祝賀会のあと公園で昼寝してたら、消えてたっす！」",
    "ライト　　　「公園ならカラスかも。光るものが大好きだから。",
    "　　　　　　　巣のありそうな木を、かたっぱしから調べよう」",
    "健　　　　　「まかせてください。かならず見つけてきます！」",
};
constexpr Block kStage4Blocks[] = {
    {0, 2, kOthers, false}, {2, 1, kBoy, false}, {3, 1, kOthers, false}, {4, 2, kBoy, true}, {6, 1, kHero, false},
};

// Stage 5: an angel lands at the shop; her gold crystal was lost above the clouds.
constexpr const char* kStage5[] = {
    "　　　　　　「バサッ……バサバサッ……」",
    "ライト　　　「わっ！　空から、羽の生えた女の人が！？」",
    "健　　　　　「……いらっしゃいませ。ご依頼ですか？」",
    "セラ　　　　「驚かせてごめんなさい。わたしは天使のセラ。",
    "　　　　　　　天の国の宝、金のクリスタルを失くしたのです。",
    "　　　　　　　雲の上を飛んでいたら、急に時間がゆがんで……",
    "　　　　　　　気がついたら、クリスタルが消えていました」",
    "健　　　　　「雲の上、ですか……。わかりました、お引き受けします」",
    "ライト　　　「ライト君も持っていこう！　なにかの役に立つかも」",
    "セラ　　　　「ありがとう。雲の階段へご案内しますね。",
    "　　　　　　　どうか気をつけて。あそこには、何かがいます」",
};
constexpr Block kStage5Blocks[] = {
    {0, 1, kOthers, false}, {1, 1, kBoy, false}, {2, 1, kHero, false},   {3, 4, kOthers, false},
    {7, 1, kHero, true},    {8, 1, kBoy, false}, {9, 2, kOthers, false},
};

const Scene kScenes[] = {
    {kStage1, kStage1Blocks}, {kStage2, kStage2Blocks}, {kStage3, kStage3Blocks},
    {kStage4, kStage4Blocks}, {kStage5, kStage5Blocks},
};

}  // namespace

const Scene& request_script(int stage) { return kScenes[stage - 1]; }

}  // namespace story
