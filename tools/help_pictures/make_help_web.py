#!/usr/bin/env python3
"""Writes the help menu's pages, content/web/help/<name>.html, and their one style sheet,
help.css, which the build publishes with the packed content under help/ (the content
host's "help/<name>.html"), beside the feature help's pictures (help/img/<key>_<page>.png).
Run by hand after changing a page; its output is committed.
   python3 tools/help_pictures/make_help_web.py"""

import os
from xml.sax.saxutils import escape

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "web", "help")

STYLE = """body { color: #4a3a34; background: #fffdf8; margin: 0; padding: 12px 16px 28px; }
h1 { font-size: 21px; color: #c8604e; margin: 4px 0 10px; }
h2 { font-size: 16px; color: #6a4a5a; margin: 18px 0 6px; padding-left: 8px; border-left: 4px solid #f0a868; }
p, li { font-size: 14px; line-height: 1.75; }
p { margin: 6px 0; }
ol, ul { margin: 4px 0; padding-left: 22px; }
.lead { background: #fff3e6; border-radius: 10px; padding: 8px 12px; margin: 8px 0 12px; }
.tip { background: #eef7fb; border-radius: 10px; padding: 6px 12px; margin: 12px 0; }
.tip b { color: #2f86b3; }
.pic { text-align: center; margin: 10px 0; }
.pic img { width: 240px; }
.back { font-size: 13px; margin-top: 22px; }
a { color: #2f7fb8; }"""

# name: (title, lead, [(heading, [paragraph or ("ol"|"ul", [items])])], picture or None, tip or None)
PAGES = {
    "about": ("ぬくりんについて",
              "ぬくりんは、毎日のお風呂の時間をキャラクターといっしょに楽しむアプリです。お風呂の時間を知らせたり、眠る前のひとときや朝の目覚めにも寄りそいます。",
              [("できること", [("ul", ["お風呂タイマーと入浴の記録", "アラームとおやすみサポート", "天気・歩数計・占い・やることリスト", "ミッションのごほうびで、きせかえやストーリーが増えていきます"])]),
               ("パートナーについて", ["最初に選んだキャラクターが、あなたのパートナーになります。ホーム画面のメニューから、いつでも別のキャラクターに変えられます。"])],
              None, "<b>ヒント</b>　ホーム画面のキャラクターにタッチすると、いろいろな反応をしてくれます。"),
    "account": ("データの引き継ぎ",
                "機種変更などで新しい端末に移るときは、データ引き継ぎの手続きをしてください。",
                [("引き継ぎのしかた", [("ol", ["いまお使いの端末で、オプションから「データ引き継ぎ」を開きます。", "メールアドレスとパスワードを登録します。", "新しい端末でアプリを起動し、タイトル画面の「データ引き継ぎ」から同じメールアドレスとパスワードを入力します。"])]),
                 ("ご注意", ["手続きをしないままアプリを削除すると、データを元に戻せないことがあります。お問い合わせのときは、オプションに表示されるユーザーIDをお知らせください。"])],
                None, None),
    "bath": ("お風呂タイマー",
             "その日の気分に合わせて入り方を選ぶと、キャラクターが入浴中ずっと見守ってくれます。",
             [("入り方", [("ul", ["ゆっくり入浴：25分から", "さっと入浴：10分から", "シャワー：時間を決めずに", "わたしのお風呂プラン：寝る時間から、おすすめの温度と時間を提案します"])]),
              ("入浴中", ["時間になるとキャラクターが声をかけ、終わりが近づくとカウントダウンします。アプリを閉じていても、時間になると通知でお知らせします。"])],
             "bath_support_1", "<b>ヒント</b>　時間は延長できます。気持ちよく温まれたら、そのまま記録に進みましょう。"),
    "bath_plan": ("わたしのお風呂プラン",
                  "いつもの入浴時間と寝る時間を入れると、ぐっすり眠るためのお湯の温度と入浴時間を提案します。",
                  [("使いかた", [("ol", ["お風呂の入り方で「わたしのお風呂プラン」を選びます。", "入浴する時間と寝る時間を入れます。", "おすすめの温度と時間を確かめて、お風呂をはじめます。"])]),
                   ("目安について", ["提案は一般的な目安です。その日の体調に合わせて調整してください。"])],
                  None, None),
    "bath_record": ("入浴の記録とカレンダー",
                    "お風呂のあとに、どれくらいリラックスできたかを記録しましょう。",
                    [("記録すると", ["5段階で記録すると、コインや親密度がもらえます。カレンダーでは、入浴した日と時間をあとから振り返れます。"])],
                    "bath_support_2", None),
    "alarm": ("アラーム",
              "アラームは5つまで登録できます。時間になると、キャラクターが電話で起こしてくれます。",
              [("設定できること", [("ul", ["鳴らす時刻と曜日", "目覚まし（起きたあとに、眠りのアンケートがあります）", "スヌーズの間隔", "音量"])]),
               ("ご注意", ["端末の通知がオフになっていると、アラームが鳴りません。設定の通知をオンにしてください。"])],
              None, None),
    "sleep": ("おやすみサポート",
              "眠る前に、心がほどける音を流せます。タイマーで自動で止まります。",
              [("使いかた", [("ol", ["おやすみサポートを開き、好きな音を選びます。", "タイマーの時間を決めます。", "あかりを消すと画面が暗くなります。画面をタップすると元にもどります。"])])],
              "sleep_support_0", None),
    "weather": ("天気",
                "住んでいる地域の天気予報と、天気に合わせたお風呂のアドバイスを表示します。",
                [("地域の設定", ["はじめて開いたときに地域を選びます。あとから天気の画面で変更できます。"])],
                "weather_0", None),
    "pedometer": ("歩数計",
                  "端末の歩数計と連動して、毎日の歩数を記録します。",
                  [("見られること", ["今日の歩数と、1週間の歩数のグラフ。歩数はミッションの達成にも使われます。"]),
                   ("ご注意", ["端末の設定で、身体活動へのアクセスを許可してください。"])],
                  "pedometer_0", None),
    "divination": ("今日の占い",
                   "1日1回、今日の運勢を占えます。ラッキーアイテムもチェックしてね。",
                   [("占いの切り替わり", ["運勢は毎朝4時に新しくなります。"])],
                   "divination_0", None),
    "todo": ("やることリスト",
             "今日やることを書きとめておけます。",
             [("使いかた", [("ul", ["「追加」から、やることを入力します。", "終わったらチェックを入れます。", "長押しして動かすと、順番を入れ替えられます。"])])],
             None, None),
    "mission": ("ミッション",
                "毎日のミッションと、じっくり取り組むミッションがあります。達成するとごほうびがもらえます。",
                [("ごほうびの受け取り", ["達成したミッションの「受け取る」を押すと、コインや親密度がもらえます。受け取れるものがあると、ホーム画面にマークが出ます。"]),
                 ("毎日のミッション", ["毎朝4時に新しくなります。"])],
                "calmora_program_0", None),
    "shop": ("きせかえ・ショップ",
             "ためたコインで、衣装やアクセサリー、背景を買えます。",
             [("きせかえ", ["持っているアイテムを選ぶと、すぐに着せかえられます。色ちがいも選べます。決定すると、ホーム画面の姿になります。"]),
              ("新しいアイテム", ["レベルや親密度が上がると、ショップに新しいアイテムが並びます。"])],
             "dress_up_and_shop_0", None),
    "intimacy": ("親密度とストーリー",
                 "お風呂の記録やミッション、ふれあいで、キャラクターとの親密度が上がります。",
                 [("親密度が上がると", ["レベルが上がるたびに、新しいストーリーやアイテムが解放されます。ストーリーは思い出アルバムから読めます。"])],
                 None, None),
    "profile": ("プロフィール",
                "あなたのお名前やひとこと、誕生日を登録できます。",
                [("編集タブ", ["それぞれの「編集」から変更できます。誕生日は一度だけ登録できます。誕生日には、キャラクターからお祝いのメッセージが届きます。"]),
                 ("シェアタブ", ["お気に入りのキャラクターを選んで、プロフィールカードを画像にしてシェアできます。"])],
                None, None),
    "share": ("シェア",
              "いまの画面を画像にして、SNSなどでシェアできます。",
              [("シェアのしかた", [("ol", ["ホーム画面やプロフィールのシェアボタンを押します。", "画像を確かめて「シェアする」を押します。", "シェア先のアプリを選びます。"])]),
               ("ごほうび", ["その日はじめてのシェアで、コインがもらえます。"])],
              None, None),
    "notification": ("通知",
                     "お風呂の終わりやアラーム、季節のメッセージを通知でお知らせします。",
                     [("通知の設定", ["オプションの設定で、すべての通知・アラームの通知・イベントの通知をそれぞれオン、オフにできます。"])],
                     None, None),
}


def block(item):
    if isinstance(item, tuple):
        kind, items = item
        return f"<{kind}>" + "".join(f"<li>{escape(i)}</li>" for i in items) + f"</{kind}>"
    return f"<p>{escape(item)}</p>"


def page(name, title, lead, sections, picture, tip):
    out = ['<!DOCTYPE html>', '<html lang="ja">', '<head>', '<meta charset="utf-8">',
           '<meta name="viewport" content="width=device-width, initial-scale=1">',
           f'<title>ぬくりん ヘルプ：{escape(title)}</title>',
           f'<!-- Written by tools/help_pictures/make_help_web.py. -->',
           '<link rel="stylesheet" href="help.css">', '</head>', '<body>', f'<h1>{escape(title)}</h1>',
           f'<div class="lead"><p>{escape(lead)}</p></div>']
    if picture:
        out.append(f'<div class="pic"><img src="img/{picture}.png" alt="{escape(title)}"></div>')
    for heading, items in sections:
        out.append(f"<h2>{escape(heading)}</h2>")
        out.extend(block(i) for i in items)
    if tip:
        out.append(f'<div class="tip"><p>{tip}</p></div>')
    out += ["</body>", "</html>", ""]
    return "\n".join(out)


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "help.css"), "w", encoding="utf-8") as f:
        f.write("/* The help pages' style. Written by tools/help_pictures/make_help_web.py. */\n" + STYLE + "\n")
    for name, (title, lead, sections, picture, tip) in PAGES.items():
        path = os.path.join(OUT, f"{name}.html")
        with open(path, "w", encoding="utf-8") as f:
            f.write(page(name, title, lead, sections, picture, tip))
        print(path)


if __name__ == "__main__":
    main()
