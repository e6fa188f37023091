#!/usr/bin/env python3
"""Writes the companions' episodes as tag-language scripts (content/scenarios/merlo_sc_<id>.txt)
and their spoken lines as rows of content/voices/lines.csv (ids 5000 and up, one block per
episode), from the episodes written below. Run by hand after an episode changes, then make
the voices: tools/make_voices.sh --voices DIR vo_0C_5NNN ...
   python3 tools/make_stories.py"""

import csv
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
SCENARIOS = os.path.join(ROOT, "content", "scenarios")
LINES = os.path.join(ROOT, "content", "voices", "lines.csv")
NAMES = {1: "ひより", 2: "澪", 3: "蒼汰", 4: "柚葉", 5: "蓮"}
# Motions and expressions of the companions' models that the episodes use.
MOOD_LOOK = {"normal": (5, 1), "happy": (4, 2), "bashful": (9, 6), "sad": (7, 4), "angry": (3, 5)}

# An episode: its id, title, companion, the first voice number, background, music, and its
# beats. A beat is ("say", mood, text) for the companion (its voice is made from the text;
# "\n" breaks the line), ("think", text) for the heroine's thoughts, ("narrate", text),
# ("choice", [(label, [beats]), ...]) for a choice whose branches meet again, ("bg", name),
# ("se", name) or ("still", name).
EPISODES = [
    dict(id="11001", title="はじめての湯けむり", chara=1, voice=5121, bg="bg_0002", bgm="MERLO_M01", beats=[
        ("narrate", "週末、ひよりと小さな温泉宿にやってきた。"),
        ("say", "happy", "とうちゃく！\nねえ、廊下までお湯のにおいがするよ！"),
        ("say", "normal", "わたしね、はじめて温泉に来たのも、\nこんな古い宿だったんだ。"),
        ("think", "（ちょうちんの明かりが、ゆらゆらと廊下を照らしている。）"),
        ("say", "normal", "どっちのお風呂に行く？\nひのきの湯と、星空の露天風呂！"),
        ("choice", [
            ("ひのきの湯", [
                ("say", "happy", "ひのきのいい香り……\nなんだか、ほっとするね。"),
            ]),
            ("星空の露天風呂", [
                ("say", "bashful", "わっ、風が冷たい！\nでも見て、星がすごくきれい……！"),
            ]),
        ]),
        ("say", "normal", "温泉に入る前は、かけ湯をしてね。\n体をお湯にならしてあげるの。"),
        ("say", "happy", "また来ようね。\n次は、どっちのお風呂にしようかな！"),
    ]),
    dict(id="11002", title="星を数える夜", chara=1, voice=5101, bg="bg_0004", bgm="MERLO_M12", beats=[
        ("narrate", "秋の夜。ひよりに誘われて、町はずれの露天風呂に来た。"),
        ("say", "happy", "見て見て！今日は雲ひとつないよ。\n星がこんなにいっぱい！"),
        ("think", "（湯気の向こうに、こぼれそうな星空が広がっている。）"),
        ("say", "normal", "小さいころね、おばあちゃんと\nお風呂で星を数えたんだ。"),
        ("say", "bashful", "百まで数えたら上がっていいよ、って。\nいつも途中でのぼせちゃったけど。"),
        ("choice", [
            ("いっしょに数えよう", [
                ("say", "happy", "ほんと？じゃあ、いち、に、さん……\nあっ、流れ星！"),
            ]),
            ("のぼせないようにね", [
                ("say", "angry", "もう、子どもじゃないってば！\n……でも、心配してくれてありがと。"),
            ]),
        ]),
        ("say", "normal", "ぬるめのお湯に、ゆっくりつかるとね、\n体のしんまでほどけていくんだよ。"),
        ("say", "happy", "今日も一日、おつかれさま。\nまた星を見に来ようね！"),
    ]),
    dict(id="21001", title="雨の日の銭湯", chara=2, voice=5201, bg="bg_0003", bgm="MERLO_M01", beats=[
        ("narrate", "急な雨にふられて、駅前の銭湯にかけこんだ。"),
        ("say", "normal", "あら、びしょぬれ。\n風邪をひく前に、あたたまっていこう？"),
        ("think", "（湯船のむこうで、澪さんがやさしく手まねきしている。）"),
        ("say", "normal", "雨の日の銭湯って、好きなの。\n屋根をたたく音が、子守歌みたいで。"),
        ("choice", [
            ("わかる気がする", [
                ("say", "happy", "ふふ、よかった。\nこの音、いっしょに聞けてうれしい。"),
            ]),
            ("早く晴れてほしい", [
                ("say", "normal", "そうね。でも、あせらなくていいよ。\n雨がやむまで、ここで休んでいこう。"),
            ]),
        ]),
        ("say", "normal", "がんばりすぎた日は、\nお湯に肩までつかって、深呼吸。"),
        ("say", "happy", "ほら、顔色がよくなってきた。\n帰りは、わたしの傘に入っていく？"),
    ]),
    dict(id="21002", title="しずかな朝風呂", chara=2, voice=5221, bg="bg_0001", bgm="MERLO_M02", beats=[
        ("narrate", "日曜日の朝。早く目がさめて、お風呂をわかした。"),
        ("say", "normal", "おはよう。\n朝のお風呂って、ぜいたくな気分ね。"),
        ("say", "normal", "今日は、ひのきの香りのアロマを\nすこしだけ入れてみたの。"),
        ("think", "（窓から差しこむ光が、湯気をきらきら照らしている。）"),
        ("say", "bashful", "……こうして、あなたと\nのんびりできる朝が、いちばん好き。"),
        ("say", "normal", "朝はね、熱すぎないお湯で、短めに。\nそのほうが、一日を元気に始められるよ。"),
        ("say", "happy", "さあ、朝ごはんにしましょう。\n今日は何をしようか。"),
    ]),
    dict(id="31001", title="湯気の向こうで", chara=3, voice=5301, bg="bg_0003", bgm="MERLO_M01", beats=[
        ("narrate", "仕事帰り、いつもの銭湯ののれんをくぐる。"),
        ("say", "normal", "やあ、今日もおつかれさま。\nちょうど、いい湯かげんだよ。"),
        ("think", "（蒼汰くんのメガネが、湯気で真っ白になっている。）"),
        ("say", "bashful", "……あ、これ？\nいつものことだから、気にしないで。"),
        ("say", "normal", "知ってる？四十度くらいのお湯に\n十五分つかると、眠りが深くなるんだ。"),
        ("choice", [
            ("くわしいんだね", [
                ("say", "bashful", "温泉めぐりの記録をつけてたら、\nいつのまにか、ね。"),
            ]),
            ("今日はぐっすり眠れそう", [
                ("say", "happy", "うん、それがいちばんだよ。\nお風呂のあとは、水分もわすれずに。"),
            ]),
        ]),
        ("say", "normal", "明日もがんばる君のために、\n僕ができることは、これくらいだけど。"),
        ("say", "happy", "また、ここで会おう。\nおやすみ。"),
    ]),
    dict(id="31002", title="ゆず湯の季節", chara=3, voice=5321, bg="bg_0005", bgm="MERLO_M02", beats=[
        ("narrate", "冬至の夜。蒼汰くんが、ゆずを袋いっぱいに持ってきた。"),
        ("say", "happy", "今日は冬至だからね。\nゆず湯にしよう。"),
        ("say", "normal", "ゆずの皮には、体をあたためる成分が\nふくまれているんだって。"),
        ("think", "（お風呂場が、さわやかな香りでいっぱいになる。）"),
        ("say", "bashful", "……って、また説明ばかりだね。\nつい、くせで。"),
        ("say", "normal", "でも、本当に言いたいのは、\n寒い冬を、君が元気にこせますように、ってこと。"),
        ("say", "happy", "さあ、冷めないうちにどうぞ。\nぽかぽかになっておいで。"),
    ]),
    dict(id="41001", title="ゆずの香り", chara=4, voice=5401, bg="bg_0001", bgm="MERLO_M12", beats=[
        ("narrate", "家に帰ると、お風呂場からにぎやかな声がした。"),
        ("say", "happy", "おかえり！\nお風呂、もうわいてるよ！"),
        ("say", "happy", "じゃーん、アヒル隊長！\n今日から、お風呂の見張り番です！"),
        ("think", "（湯船に、黄色いアヒルがぷかぷか浮かんでいる。）"),
        ("choice", [
            ("かわいいね", [
                ("say", "bashful", "えへへ、でしょでしょ？\n隊長も、よろこんでるよ！"),
            ]),
            ("何羽いるの？", [
                ("say", "happy", "えっとね、全部で十二羽！\n今日はいちばん古株の隊長なの！"),
            ]),
        ]),
        ("say", "normal", "ほら、早く入って！\nぽかぽかになろう！"),
        ("say", "happy", "おふとんに入るまでが、お風呂だからね。\n湯冷めしちゃだめだよ！"),
    ]),
    dict(id="41002", title="こたつとみかん", chara=4, voice=5421, bg="bg_0005", bgm="MERLO_M02", beats=[
        ("narrate", "お風呂あがり。柚葉ちゃんが、こたつでみかんをむいている。"),
        ("say", "happy", "お風呂あがりのこたつって、\n最強だと思わない？"),
        ("say", "normal", "はい、みかん。\nいちばん甘そうなのを選んだよ！"),
        ("think", "（ほんのり、ゆずの香りがまだ髪に残っている。）"),
        ("say", "sad", "でもね、こたつで寝ちゃうと\n風邪ひくって、よく怒られたんだ。"),
        ("say", "normal", "だから、みかんを食べたら、\nちゃんとおふとんに行こうね。"),
        ("say", "bashful", "……ねえ、明日も、\nいっしょにお風呂の話、してくれる？"),
    ]),
    dict(id="51001", title="ぬるめのお湯", chara=5, voice=5501, bg="bg_0001", bgm="MERLO_M01", beats=[
        ("narrate", "眠れない夜。お風呂場のあかりがついていた。"),
        ("say", "normal", "……まだ起きてたのか。\nちょうどいい。お湯、ぬるめにしておいた。"),
        ("say", "normal", "眠れない夜は、熱いお湯より、\nぬるいお湯のほうがいい。"),
        ("think", "（蓮さんの声は、雨の音みたいに静かだ。）"),
        ("choice", [
            ("ありがとう", [
                ("say", "bashful", "礼はいい。\n……顔を見たら、なんとなく、な。"),
            ]),
            ("どうしてわかったの？", [
                ("say", "normal", "君、がんばったあとは\n肩に力が入ってるから。"),
            ]),
        ]),
        ("say", "normal", "肩の力、ぬいていこう。\n目をとじて、ゆっくり息をはいて。"),
        ("say", "happy", "……ほら、眠くなってきただろう。\nおやすみ。"),
    ]),
    dict(id="51002", title="夏祭りのあとで", chara=5, voice=5521, bg="bg_0006", bgm="MERLO_M12", beats=[
        ("narrate", "夏祭りの帰り道。遠くで、まだ太鼓の音がしている。"),
        ("say", "normal", "人が多かったな。\nつかれていないか。"),
        ("say", "happy", "帰ったら、シャワーだけじゃなくて、\nちゃんと湯船につかるといい。"),
        ("think", "（ゆかたの蓮さんは、いつもよりすこし楽しそうだ。）"),
        ("say", "normal", "汗をかいた日ほど、\nぬるめのお湯で、ゆっくりな。"),
        ("say", "bashful", "……来年も、いっしょに行くか。\n君がよければ、だけど。"),
        ("say", "happy", "さあ、帰ろう。\n風がすこし、涼しくなってきた。"),
    ]),
]


# The memory menu's greeting of each companion (the home voice table's "memory_top_1_0<c>"),
# voice 5001 of each.
GREETINGS = {
    1: ("happy", "思い出のお話、いっしょに読み返そう！"),
    2: ("normal", "ふたりの思い出、ゆっくりふりかえろうか。"),
    3: ("normal", "これまでのこと、記録を見返してみようか。"),
    4: ("happy", "アルバム見よう！どのお話が好き？"),
    5: ("normal", "……懐かしいな。ゆっくり見ていこう。"),
}


def script(ep):
    c = ep["chara"]
    name = NAMES[c]
    model = f"0{c}010201"
    out = [f"; {ep['title']}: an episode of {name} (written by tools/make_stories.py).",
           f"[title message={ep['title']}]",
           f"[playbgm storage=\"{ep['bgm']}\"]",
           f"[image storage=\"{ep['bg']}\"]",
           "[fadein time=1000]",
           f"[modelcreate layer=1 storage=\"{model}\"]",
           "[modelposset layer=1 pos=2]",
           "[modelfadein layer=1 time=500]"]
    rows = []
    number = [ep["voice"]]
    labels = [0]

    def beats(items):
        for beat in items:
            kind = beat[0]
            if kind == "say":
                mood, text = beat[1], beat[2]
                motion, expression = MOOD_LOOK[mood]
                voice = f"vo_0{c}_{number[0]}"
                rows.append((number[0], c, mood, text.replace("\n", "")))
                number[0] += 1
                out.append(f"[modelmotionchange layer=1 motion={motion}][modelexpression layer=1 expression={expression}]")
                out.append(f"[playvoice layer=1 storage=\"{voice}\"]")
                out.append(f"[name txt=\"{name}\"]" + text.replace("\n", "[r]\n") + "[p]")
            elif kind == "think":
                out.append("[name txt=ヒロイン]" + beat[1] + "[p]")
            elif kind == "narrate":
                out.append("[name txt=\"\"]" + beat[1] + "[p]")
            elif kind == "choice":
                labels[0] += 1
                base = f"choice{labels[0]}"
                for i, (label, _) in enumerate(beat[1]):
                    out.append(f"[link target=*{base}_{i} txt={label}]")
                out.append("[s]")
                for i, (_, branch) in enumerate(beat[1]):
                    out.append(f"*{base}_{i}")
                    beats(branch)
                    out.append(f"[jump target=*{base}_end]")
                out.append(f"*{base}_end")
    beats(ep["beats"])
    out += ["[modelfadeout layer=1 time=500]", f"[fadeoutbgm storage=\"{ep['bgm']}\" time=1000]",
            "[fadeout time=1000 color=1]", "[storyclear]", ""]
    return "\n".join(out), rows


def main():
    all_rows = [(5001, c, mood, text) for c, (mood, text) in GREETINGS.items()]
    for ep in EPISODES:
        text, rows = script(ep)
        with open(os.path.join(SCENARIOS, f"merlo_sc_{ep['id']}.txt"), "w", encoding="utf-8") as f:
            f.write(text)
        all_rows += rows
    with open(LINES, encoding="utf-8") as f:
        kept = [r for r in csv.reader(f) if not (r and r[0].isdigit() and 5000 <= int(r[0]) < 6000)]
    # The episodes' block, in one piece after the first companion's first greeting (1014).
    at = next(i for i, r in enumerate(kept) if r[:2] == ["1014", "1"]) + 1
    out = kept[:at] + [[str(n), str(c), m, t] for (n, c, m, t) in all_rows] + kept[at:]
    with open(LINES, "w", encoding="utf-8", newline="") as f:
        csv.writer(f, lineterminator="\n").writerows(out)
    print(" ".join(f"vo_0{c}_{n}" for (n, c, _, _) in all_rows))


if __name__ == "__main__":
    main()
