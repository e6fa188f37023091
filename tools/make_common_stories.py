#!/usr/bin/env python3
"""Writes the stories that several companions play together: the tutorial story (100101,
the evening the user finds the bathhouse and meets all five) and the common stories (90001
and on), as tag-language scripts (content/scenarios/merlo_sc_<id>.txt), and their spoken
lines as rows of content/voices/lines.csv (ids 7000 to 7999, one block after the episodes'
block). Run by hand after a story changes, then make the voices it prints and measure:
   python3 tools/make_common_stories.py
   tools/make_voices.sh --voices DIR vo_0C_7NNN ...
   python3 tools/make_common_stories.py --length   # reading length of each story

The user is the heroine: her own lines are shown under her name plate and have no voice, so
the name she typed is only ever written, never spoken."""

import csv
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_stories  # noqa: E402

NAMES = make_stories.NAMES
MOOD_LOOK = make_stories.MOOD_LOOK
SCENARIOS = make_stories.SCENARIOS
LINES = make_stories.LINES
VOICES = os.path.join(make_stories.ROOT, "content", "resources", "Sound", "Voice")
BLOCK = range(7000, 8000)
# Stage places: left, centre, right; a companion at a side enters from its edge and leaves
# that way, one at the centre fades in and out. At most two stand on the stage at once.
PLACES = {"left": 1, "centre": 2, "right": 3}

# A story: its id, title, the first voice number, and its beats, played in order:
#   ("bg", name) a background, faded through black after the first; ("still", name);
#   ("bgm", name) music (the first one plays before the first fade in); ("se", name);
#   ("enter", chara, place) / ("leave", chara) / ("move", chara, place) on the stage;
#   ("say", chara, mood, text) a companion's voiced line ("\n" breaks the line);
#   ("me", text) the heroine speaks (her name plate, no voice); ("think", text);
#   ("narrate", text) no name plate; ("choice", [(label, [beats]), ...]) branches that meet again.
STORIES = [
    dict(id="100101", title="はじまりのお風呂", voice=7001, beats=[
        ("bgm", "MERLO_M02"),
        ("bg", "bg_0007"),
        ("narrate", "この町に越してきて、一週間。\n慣れない毎日に、すこし疲れていた。"),
        ("think", "（今日も、シャワーだけで\n済ませちゃおうかな……。）"),
        ("narrate", "駅からの帰り道。\n路地の奥に、あたたかい明かりが見えた。"),
        ("bg", "bg_0003"),
        ("se", "SE_005"),
        ("narrate", "のれんには、「ぬくりん湯」の文字。\n湯気と、せっけんの香りがする。"),
        ("enter", 1, "centre"),
        ("say", 1, "happy", "いらっしゃいませ！\nあっ、はじめてのお客さんだね！"),
        ("say", 1, "normal", "ようこそ、ぬくりん湯へ。\nわたしは、ここのお手伝いのひより！"),
        ("me", "こんばんは。\n……まだ、入れますか？"),
        ("say", 1, "happy", "もちろん！\nお湯は、いちばんいい湯かげんだよ。"),
        ("say", 1, "normal", "よかったら、お名前を教えて？\nお客さんの名前は、ちゃんと覚えたいの。"),
        ("me", "[lastname][firstname]です。\nこの町に、越してきたばかりで。"),
        ("say", 1, "happy", "すてきな名前！\nこの町へ、ようこそ！"),
        ("say", 1, "bashful", "……でも、ちょっとつかれた顔してる。\n毎日、シャワーだけになってない？"),
        ("choice", [
            ("じつは、そうなの", [
                ("say", 1, "normal", "やっぱり。\n新しい毎日って、それだけで大変だもん。"),
            ]),
            ("お風呂、ちょっと苦手で", [
                ("say", 1, "sad", "そっか……。\nじゃあ、今日だけ、ためしてみない？"),
            ]),
        ]),
        ("enter", 4, "right"),
        ("say", 4, "happy", "ひよりちゃーん！\nアヒル隊長、湯船に出動しました！"),
        ("say", 1, "happy", "柚葉ちゃん、お客さんだよ。\nごあいさつして！"),
        ("say", 4, "bashful", "わっ、ごめんなさい！\n柚葉です。ここの元気担当だよ！"),
        ("say", 4, "happy", "お風呂はね、毎日のごほうびなの！\nがんばった自分を、ぎゅってする時間！"),
        ("say", 1, "normal", "ぬくりん湯ではね、お風呂を\n毎日の習慣にするお手伝いをしてるんだ。"),
        ("say", 4, "happy", "毎日入ると、いいことがいっぱい！\nほら、早く早く！"),
        ("leave", 4),
        ("leave", 1),
        ("still", "st_0001"),
        ("narrate", "湯船には、ゆずがひとつ、\nぷかりと浮かんでいた。"),
        ("bg", "bg_0003"),
        ("enter", 2, "left"),
        ("say", 2, "normal", "いらっしゃい。まずは、かけ湯からね。\n足もとから、ゆっくりお湯をかけて。"),
        ("say", 2, "normal", "わたしは、澪。お風呂のあとの、\n眠りのお手伝いをしているの。"),
        ("say", 2, "happy", "体がぽかぽかのうちにおふとんに入ると、\nぐっすり眠れるのよ。"),
        ("enter", 3, "right"),
        ("say", 3, "normal", "こんばんは。僕は蒼汰。\nお湯は、四十度にしてあるよ。"),
        ("say", 3, "normal", "四十度くらいのお湯に、十分から十五分。\nそれが、体にやさしい入り方なんだ。"),
        ("say", 3, "bashful", "……あ、メガネがくもっちゃった。\nいつものことだから、気にしないで。"),
        ("say", 3, "happy", "上がったら、コップ一杯の水を飲もう。\nお風呂の記録も、いっしょにつけようね。"),
        ("say", 2, "happy", "ふふ、蒼汰くんは物知りでしょう？\nわからないことは、なんでも聞いてね。"),
        ("think", "（肩までつかると、体のしんが、\nゆっくりほどけていく。）"),
        ("leave", 2),
        ("leave", 3),
        ("bgm", "MERLO_M12"),
        ("narrate", "湯上がり。\n番台の横の縁台で、ひと休みする。"),
        ("enter", 5, "centre"),
        ("say", 5, "normal", "……いい顔になったね。\nここに来たときより、ずっと。"),
        ("enter", 1, "left"),
        ("say", 1, "happy", "蓮さん！\nこの人はね、毎朝の目覚まし係なの。"),
        ("say", 5, "normal", "僕は蓮。\n寝坊しそうな朝は、僕が起こしに行くよ。"),
        ("say", 5, "normal", "よく眠って、すっきり起きる。\nそれだけで、毎日はすこし楽になるんだ。"),
        ("say", 5, "bashful", "……でも、無理はしないでね。\nできる日だけで、いいから。"),
        ("say", 1, "normal", "ねえ。\nあしたも、ここに来てくれる？"),
        ("choice", [
            ("また来るね", [
                ("say", 1, "happy", "やったあ！\n約束だよ！"),
            ]),
            ("毎日は、むずかしいかも", [
                ("say", 1, "normal", "だいじょうぶ。\nできる日に、できるだけでいいんだよ。"),
            ]),
        ]),
        ("say", 1, "normal", "これからは、あなたのお風呂の時間に、\nわたしたちのだれかが、そばにいるね。"),
        ("say", 1, "happy", "だれといっしょにすごすか、\nゆっくり選んでね！"),
        ("leave", 5),
        ("leave", 1),
        ("narrate", "こうして、ぬくりん湯のみんなとの\n毎日が始まった。"),
    ]),
    dict(id="90001", title="夏祭りの夜", voice=7101, beats=[
        ("bgm", "MERLO_M01"),
        ("bg", "bg_0006"),
        ("narrate", "夏祭りの夜。\nぬくりん湯のみんなと、参道にやってきた。"),
        ("enter", 4, "centre"),
        ("say", 4, "happy", "見て見て、屋台がいっぱい！\nわたあめに、かき氷に、金魚すくい！"),
        ("enter", 1, "left"),
        ("say", 1, "happy", "柚葉ちゃん、走ったらはぐれちゃうよ！"),
        ("leave", 4),
        ("enter", 3, "right"),
        ("say", 3, "normal", "人が多いから、手をはなさないようにね。\n……って、もういない。"),
        ("leave", 1),
        ("enter", 5, "centre"),
        ("say", 5, "normal", "柚葉なら、金魚すくいの前だよ。\n僕が見てくるね。"),
        ("leave", 5),
        ("leave", 3),
        ("enter", 2, "right"),
        ("say", 2, "normal", "ふふ、にぎやかね。\nゆかた、とても似合ってる。"),
        ("say", 2, "normal", "帯、苦しくない？\nきつかったら、すぐに言ってね。"),
        ("me", "ありがとう。\n澪さんが結んでくれたから、平気。"),
        ("leave", 2),
        ("narrate", "人波をぬけて、金魚すくいの屋台へ。"),
        ("enter", 4, "centre"),
        ("say", 4, "sad", "ううっ、また破れちゃった……。\nこれで三枚目だよ。"),
        ("enter", 5, "right"),
        ("say", 5, "normal", "ポイは水に、ななめに入れるんだ。\n追いかけずに、待ってごらん。"),
        ("say", 4, "happy", "……あっ、すくえた！\n蓮さん、見て見て！"),
        ("say", 5, "happy", "うん、上手だね。\n……その金魚、名前は決めたの？"),
        ("say", 4, "happy", "うん！\nアヒル隊長の部下、キンちゃん一号！"),
        ("say", 1, "happy", "あはは、隊長の部下なんだ！\nお風呂はいっしょに入れないけどね。"),
        ("leave", 5),
        ("leave", 4),
        ("enter", 2, "right"),
        ("say", 1, "normal", "ねえ、なにか食べようよ！\nどれにする？"),
        ("choice", [
            ("かき氷", [
                ("say", 1, "happy", "いちご味、ふたつください！\n……あっ、頭がキーンってする！"),
                ("leave", 2),
                ("enter", 3, "centre"),
                ("say", 3, "normal", "冷たいものを急いで食べると、\nのどの奥が冷えて、頭が痛くなるんだ。"),
                ("say", 3, "bashful", "……ゆっくり食べれば、だいじょうぶ。\nほら、こうやって。"),
                ("leave", 3),
                ("enter", 2, "right"),
            ]),
            ("りんごあめ", [
                ("leave", 1),
                ("enter", 4, "centre"),
                ("say", 4, "happy", "りんごあめ、わたしも好き！\nきらきらで、宝石みたい！"),
                ("say", 2, "happy", "柚葉ちゃん、口のまわりにあめがついてる。\nはい、ハンカチ。"),
                ("say", 4, "bashful", "えへへ、ありがと。\n金魚も、ちゃんとすくえたよ！"),
                ("leave", 4),
                ("enter", 1, "left"),
            ]),
        ]),
        ("narrate", "遠くで、ひゅるる……と音がした。"),
        ("leave", 2),
        ("leave", 1),
        ("still", "st_0003"),
        ("narrate", "夜空いっぱいに、大きな花火が咲いた。"),
        ("bg", "bg_0006"),
        ("enter", 4, "centre"),
        ("say", 4, "happy", "花火だ！\nたーまやー！"),
        ("enter", 1, "left"),
        ("say", 1, "bashful", "きれい……。\nみんなで見られて、よかった。"),
        ("leave", 4),
        ("enter", 5, "right"),
        ("say", 5, "normal", "……うん。\n毎年見ているのに、今年のは特別だね。"),
        ("think", "（花火の音が、胸の奥までひびいてくる。）"),
        ("say", 1, "normal", "ねえ、来年もまた来ようね。\nこの六人で！"),
        ("choice", [
            ("約束だね", [
                ("say", 5, "bashful", "……うん、約束だよ。\n忘れないでね。"),
            ]),
            ("来年は、わたしが浴衣を着せてあげる", [
                ("say", 1, "happy", "ほんと？\nじゃあ、おそろいの帯にしよう！"),
            ]),
        ]),
        ("leave", 5),
        ("leave", 1),
        ("bgm", "MERLO_M12"),
        ("bg", "bg_0003"),
        ("narrate", "祭りのあと。\n汗を流しに、ぬくりん湯へもどった。"),
        ("enter", 2, "left"),
        ("say", 2, "normal", "汗をかいた日は、\nぬるめのお湯にしましょう。\n三十八度くらいが、ちょうどいいの。"),
        ("enter", 3, "right"),
        ("say", 3, "normal", "熱いお湯は、体を目覚めさせちゃうからね。\nぬるめのお湯は、眠る前にぴったりなんだ。"),
        ("leave", 2),
        ("enter", 4, "left"),
        ("say", 4, "bashful", "柚葉、もう眠くなってきた……。\nアヒル隊長も、おねむだって。"),
        ("leave", 3),
        ("enter", 5, "right"),
        ("say", 5, "normal", "湯冷めする前に、髪をかわかそうね。\n……ほら、タオル。"),
        ("me", "ありがとう。\n今日は、すごく楽しかった。"),
        ("say", 5, "bashful", "……そっか。\nなら、よかった。"),
        ("leave", 4),
        ("enter", 1, "left"),
        ("say", 1, "happy", "今日は、思い出がいっぱいできたね。\nおやすみなさい、また明日！"),
        ("leave", 5),
        ("leave", 1),
    ]),
    dict(id="90002", title="雪見の湯", voice=7201, beats=[
        ("bgm", "MERLO_M02"),
        ("bg", "bg_0007"),
        ("narrate", "冬のはじめ。商店街の福引きで、\n温泉宿の招待券が当たった。"),
        ("narrate", "ぬくりん湯のみんなと、\n電車にゆられて山あいの駅へ。"),
        ("enter", 1, "centre"),
        ("say", 1, "happy", "着いたー！\n空気がつめたくて、気持ちいいね！"),
        ("enter", 4, "right"),
        ("say", 4, "happy", "見て、息が白いよ！\nはーっ！"),
        ("leave", 4),
        ("enter", 5, "right"),
        ("say", 5, "normal", "荷物は僕が持つよ。\n足もとに気をつけて、凍っているから。"),
        ("leave", 1),
        ("enter", 3, "left"),
        ("say", 3, "normal", "ここのお湯は、とろっとしていて\n肌がすべすべになるんだって。"),
        ("say", 3, "bashful", "……ずっと来てみたかったんだ。\n実は、ゆうべあまり眠れなくて。"),
        ("leave", 5),
        ("enter", 2, "right"),
        ("say", 2, "happy", "ふふ、蒼汰くん、遠足の前の子どもみたい。\nでも、わたしも楽しみだった。"),
        ("leave", 3),
        ("leave", 2),
        ("bg", "bg_0002"),
        ("narrate", "宿の廊下には、ちょうちんの明かりが\nやさしくゆれていた。"),
        ("enter", 4, "centre"),
        ("say", 4, "normal", "ねえねえ、お風呂は夕ごはんの前？\nそれとも、あと？"),
        ("choice", [
            ("先にお風呂", [
                ("enter", 3, "left"),
                ("say", 3, "happy", "いいね。食べた直後のお風呂は、\n体に負担がかかるから。"),
                ("say", 4, "happy", "じゃあ決まり！\nいちばん乗りは、わたしだよ！"),
                ("leave", 3),
            ]),
            ("ごはんのあと", [
                ("enter", 5, "left"),
                ("say", 5, "normal", "それなら、食べてから一時間は休もう。\nすぐに入ると、体に負担がかかるんだ。"),
                ("say", 4, "sad", "えー、一時間も？\n……じゃあ、トランプしてまってる。"),
                ("leave", 5),
            ]),
        ]),
        ("leave", 4),
        ("narrate", "夕ごはんは、山の幸がならぶお膳。\nみんなで手を合わせた。"),
        ("enter", 1, "left"),
        ("say", 1, "happy", "いただきまーす！\nこのきのこごはん、すっごくおいしい！"),
        ("enter", 2, "right"),
        ("say", 2, "normal", "お風呂の前後は、お水もちゃんと飲んでね。\nお湯につかると、汗をたくさんかくから。"),
        ("say", 1, "normal", "はーい。\n澪さん、お母さんみたい！"),
        ("say", 2, "bashful", "……せめて、お姉さんにしてくれる？"),
        ("leave", 1),
        ("leave", 2),
        ("bgm", "MERLO_M12"),
        ("bg", "bg_0004"),
        ("narrate", "露天風呂。湯気の向こうに、\n雪をかぶった山がかすんでいる。"),
        ("enter", 2, "centre"),
        ("say", 2, "normal", "寒い日の露天風呂は、いきなり入らないで。\nかけ湯を、たっぷりね。"),
        ("enter", 1, "left"),
        ("say", 1, "bashful", "ひゃっ、あつい！\n……でも、だんだんじんわりしてきた。"),
        ("leave", 2),
        ("enter", 3, "centre"),
        ("say", 3, "normal", "外が寒いと、のぼせにくく感じるけど、\n長湯はしすぎないでね。"),
        ("say", 3, "normal", "ときどき湯船のふちに腰かけて、\n体を休ませるといいよ。"),
        ("me", "蒼汰くん、メガネ……。"),
        ("say", 3, "bashful", "……うん、真っ白だね。\nでも、湯気ごしの雪景色もきれいだよ。"),
        ("leave", 3),
        ("enter", 4, "right"),
        ("say", 4, "happy", "……あっ！\n雪がふってきた！"),
        ("think", "（湯船に落ちた雪が、\n音もなくとけていく。）"),
        ("leave", 4),
        ("leave", 1),
        ("still", "st_0002"),
        ("narrate", "雪がやむと、雲の切れ間から\n満天の星が顔を出した。"),
        ("bg", "bg_0004"),
        ("enter", 5, "centre"),
        ("say", 5, "normal", "……星がよく見えるね。\n雪のあとの空は、澄んでいるんだ。"),
        ("enter", 1, "left"),
        ("say", 1, "normal", "あの日、ぬくりん湯ののれんを\nくぐってくれて、ありがとう。"),
        ("say", 1, "bashful", "あなたが来てから、毎日のお風呂が\nもっと楽しくなったんだよ。"),
        ("choice", [
            ("みんなに会えてよかった", [
                ("leave", 5),
                ("enter", 2, "right"),
                ("say", 2, "happy", "わたしたちも、同じ気持ちよ。\n……ね、みんな。"),
                ("leave", 2),
                ("enter", 5, "right"),
            ]),
            ("これからも、よろしくね", [
                ("leave", 5),
                ("enter", 4, "right"),
                ("say", 4, "happy", "こちらこそ！\nアヒル隊長も、よろしくだって！"),
                ("leave", 4),
                ("enter", 5, "right"),
            ]),
        ]),
        ("say", 5, "happy", "……さあ、そろそろ上がろうか。\n湯冷めしないうちに、ね。"),
        ("say", 1, "happy", "帰ったら、また毎日のお風呂、\nいっしょに楽しもうね！"),
        ("leave", 5),
        ("leave", 1),
        ("narrate", "雪明かりの帰り道。\n体の奥が、いつまでもぽかぽかしていた。"),
    ]),
]


def script(story):
    out = [f"; {story['title']}: written by tools/make_common_stories.py.", f"[title message={story['title']}]"]
    rows = []
    number = [story["voice"]]
    labels = [0]
    state = {"bgm": None, "shown": False, "created": set(), "places": {}}

    def message(text):
        return text.replace("\n", "[r]\n") + "[p]"

    def picture(kind, name):
        if state["shown"]:
            out.append("[fadeout time=500 color=1]")
        out.append(f"[{kind} storage=\"{name}\"]")
        out.append("[fadein time=1000]")
        state["shown"] = True

    def beats(items):
        for beat in items:
            kind = beat[0]
            if kind == "bgm":
                if state["bgm"]:
                    out.append(f"[fadeoutbgm storage=\"{state['bgm']}\" time=1000]")
                out.append(f"[playbgm storage=\"{beat[1]}\"]")
                state["bgm"] = beat[1]
            elif kind in ("bg", "still"):
                picture("image" if kind == "bg" else "still", beat[1])
            elif kind == "se":
                out.append(f"[playse storage=\"{beat[1]}\" loop=0]")
            elif kind == "enter":
                c, place = beat[1], PLACES[beat[2]]
                if len(state["places"]) >= 2:
                    raise ValueError(f"story {story['id']}: a third companion on the stage ({NAMES[c]})")
                # Two on the stage stand left and right: a centre place goes to the free side,
                # and one standing at the centre steps aside.
                for other, at in list(state["places"].items()):
                    if place == 2:
                        place = 3 if at != 3 else 1
                    if at == 2:
                        side = 1 if place == 3 else 3
                        out.append(f"[modelmoving layer={other} time=400 stoppoint={side} direction={1 if side == 1 else 0}]")
                        state["places"][other] = side
                if c not in state["created"]:
                    out.append(f"[modelcreate layer={c} storage=\"0{c}010201\"]")
                    state["created"].add(c)
                direction = 0 if place == 1 else 1
                out.append(f"[modelmotionchange layer={c} motion=5][modelexpression layer={c} expression=1]")
                if place == 2:
                    out.append(f"[modelposset layer={c} pos=2]")
                    out.append(f"[modelfadein layer={c} time=500]")
                else:
                    out.append(f"[modelposset layer={c} pos={0 if place == 1 else 4}]")
                    out.append(f"[modelmovingfadein layer={c} time=600 stoppoint={place} direction={direction}]")
                state["places"][c] = place
            elif kind == "leave":
                c = beat[1]
                place = state["places"].pop(c, 2)
                if place == 2:
                    out.append(f"[modelfadeout layer={c} time=400]")
                else:
                    out.append(f"[modelmovingfadeout layer={c} time=500 direction={1 if place == 1 else 0}]")
            elif kind == "say":
                c, mood, text = beat[1], beat[2], beat[3]
                motion, expression = MOOD_LOOK[mood]
                rows.append((number[0], c, mood, make_stories.voice_text(text)))
                out.append(f"[modelmotionchange layer={c} motion={motion}][modelexpression layer={c} expression={expression}]")
                out.append(f"[playvoice layer={c} storage=\"vo_0{c}_{number[0]}\"]")
                out.append(f"[name txt=\"{NAMES[c]}\"]" + message(text))
                number[0] += 1
            elif kind == "me":
                out.append("[name txt=ヒロイン]" + message("「" + beat[1] + "」"))
            elif kind == "think":
                out.append("[name txt=ヒロイン]" + message(beat[1]))
            elif kind == "narrate":
                out.append(message(beat[1]))
            elif kind == "choice":
                make_stories.write_choice(out, labels, beat[1], beats)
            else:
                raise ValueError(f"story {story['id']}: unknown beat {kind}")

    beats(story["beats"])
    for c in sorted(state["places"]):
        out.append(f"[modelfadeout layer={c} time=400]")
    if state["bgm"]:
        out.append(f"[fadeoutbgm storage=\"{state['bgm']}\" time=1000]")
    out += ["[fadeout time=1000 color=1]", "[storyclear]", ""]
    if number[0] > story["voice"] + 99:
        raise ValueError(f"story {story['id']}: more than 99 voiced lines")
    return "\n".join(out), rows


def write():
    all_rows = []
    for story in STORIES:
        text, rows = script(story)
        with open(os.path.join(SCENARIOS, f"merlo_sc_{story['id']}.txt"), "w", encoding="utf-8") as f:
            f.write(text)
        all_rows += rows
    with open(LINES, encoding="utf-8") as f:
        kept = [r for r in csv.reader(f) if not (r and r[0].isdigit() and int(r[0]) in BLOCK)]
    # This block stands after the episodes' (5000 to 5999), before the next one.
    at = next(i for i, r in enumerate(kept) if r and r[0].isdigit() and int(r[0]) >= 6000)
    out = kept[:at] + [[str(n), str(c), m, t] for (n, c, m, t) in all_rows] + kept[at:]
    with open(LINES, "w", encoding="utf-8", newline="") as f:
        csv.writer(f, lineterminator="\n").writerows(out)
    print(" ".join(f"vo_0{c}_{n}" for (n, c, _, _) in all_rows))


# Reading length: each voiced page lasts its clip and a breath (PAUSE); a page without a voice
# is typed at the default text speed (0.06 s a character) and read for READ seconds. Both
# branches of a choice are counted at their mean; fades and model moves add their times.
PAUSE, READ, TYPE = 0.8, 1.5, 0.06


def clip_seconds(c, n):
    path = os.path.join(VOICES, f"vo_0{c}_{n}.ogg")
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True).stdout)


def length(story):
    number = [story["voice"]]

    def beats(items):
        total = 0.0
        for beat in items:
            kind = beat[0]
            if kind == "say":
                total += clip_seconds(beat[1], number[0]) + PAUSE
                number[0] += 1
            elif kind in ("me", "think", "narrate"):
                total += len(beat[-1].replace("\n", "")) * TYPE + READ
            elif kind in ("bg", "still"):
                total += 1.5
            elif kind in ("enter", "leave"):
                total += 0.5
            elif kind == "choice":
                total += 2 + sum(beats(branch) for _, branch in beat[1]) / len(beat[1])
        return total

    return beats(story["beats"]) + 2


def main():
    if sys.argv[1:] == ["--length"]:
        for story in STORIES:
            seconds = length(story)
            print(f"{story['id']} {story['title']}: {int(seconds // 60)} min {int(seconds % 60):02d} s")
        return
    write()


if __name__ == "__main__":
    main()
