<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>game</name>
    <message>
        <location filename="../src/engine/advlib.cpp" line="+66"/>
        <source>それは、できません。</source>
        <extracomment>Glossary of the game&apos;s words, for every text of the game: the player is &quot;you&quot; (a husband, grumbling as &quot;I&quot; and &quot;my wife&quot;); 妻 = my wife / Wife; ヘソクリ = hidden savings; 冷蔵庫 = refrigerator; 流し = sink; 押入 = closet; 金庫 = safe; 絵本 = picture book; 洋室 = the western room; ダイニングキッチン = the dining-kitchen; ヒント = Hint; sounds as English onomatopoeia (ｶﾞﾁｬｯ = Clunk, ﾌﾟﾂｯ = Click, ガンッ = Bonk); money in yen. Words in Latin letters (look, door, red_key, 814-9002) are what the player types: keep them as they are, also in brackets. ASCII punctuation only; a message must fit its one line.</extracomment>
        <translation>You can&apos;t do that.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>左を向きました。</source>
        <translation>You turned left.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>前進しました。</source>
        <translation>You stepped forward.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>右を向きました。</source>
        <translation>You turned right.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>後ろを向きました。</source>
        <translation>You turned around.</translation>
    </message>
    <message>
        <location filename="../src/script/title.cpp" line="+21"/>
        <source>タイトル画面です。中抜きの大きな文字で「Divu」と書かれています。</source>
        <extracomment>The words of the pictures, said by a screen reader, one sentence after another: what is drawn, with every clue spelled out as drawn (the calendar&apos;s 17, the memo&apos;s digits, the mirror&apos;s letters as seen).</extracomment>
        <translation>The title screen. Big outlined letters read &quot;Divu&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>タイトル画面です。中抜きの大きな文字で「Divudov」と書かれています。</source>
        <translation>The title screen. Big outlined letters read &quot;Divudov&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>タイトル画面です。中抜きの大きな文字で「Divudovud」と書かれ、その上に煙突のある小さな家の絵があります。</source>
        <translation>The title screen. Big outlined letters read &quot;Divudovud&quot;, above them a small house with a chimney.</translation>
    </message>
    <message>
        <location filename="../src/script/dining_kitchen.cpp" line="+173"/>
        <source>ダイニングキッチンの、ドアの壁です。</source>
        <translation>The dining-kitchen, the door wall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正面に二枚戸の引き戸があり、左右の戸に取っ手が付いています。</source>
        <translation>Ahead is a two-leaf sliding door, with a handle on each leaf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その右にカレンダーが掛かっていて、丘と太陽の絵の下に、四角で囲んだ日付「17」があります。</source>
        <translation>To its right hangs a calendar: under a picture of a hill and a sun, the date &quot;17&quot; has a box drawn round it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>引き戸の左の戸が開いています。</source>
        <translation>The left leaf of the sliding door is open.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>引き戸の左の戸が開いていて、隣の洋室の壁の時計と、台にのったテレビが見えます。</source>
        <translation>The left leaf of the sliding door is open: through it you see the clock on the next room&apos;s wall and a television on a stand.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ダイニングキッチンの、台所の壁です。</source>
        <translation>The dining-kitchen, the kitchen wall.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>左寄りに、上下に扉のある冷蔵庫があります。</source>
        <translation>On the left stands a refrigerator with an upper and a lower door.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その右の流し台には、ガスコンロと、蛇口の付いた流しがあります。コンロの上には換気扇のフード、右上には窓があります。</source>
        <translation>To its right, the counter holds a gas cooker and a sink with a tap. Above the cooker is an extractor hood, and at the top right a window.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>流し台の下は、四枚の戸の戸棚です。</source>
        <translation>Under the counter is a cupboard with four doors.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>戸はどれも閉まっています。</source>
        <translation>All of its doors are shut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>流し台の左から二枚目の戸が外れています。</source>
        <translation>The second cupboard door from the left has come off.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>流し台の左から二枚目の戸が外れて、床に落ちています。</source>
        <translation>The second cupboard door from the left has come off and lies on the floor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>外れた戸のそばの床に、ナイフがあります。</source>
        <translation>On the floor beside the fallen door lies a knife.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>床のナイフは、もうありません。</source>
        <translation>The knife on the floor is gone.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>冷蔵庫の下の扉が開いています。</source>
        <translation>The refrigerator&apos;s lower door is open.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>冷蔵庫の下の扉が開いていて、中の棚と野菜室、扉の内側のポケットが見えます。</source>
        <translation>The refrigerator&apos;s lower door is open: you see its shelves, the vegetable drawer and the pockets inside the door.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>冷蔵庫の棚は空っぽです。</source>
        <translation>The refrigerator&apos;s shelves are empty.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>冷蔵庫の真ん中の棚に、お皿にのったケーキがあります。</source>
        <translation>On the middle shelf of the refrigerator is a cake on a plate.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>冷蔵庫のケーキは無くなりました。</source>
        <translation>The cake in the refrigerator is gone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ケーキのあった棚に、カギが一本あります。</source>
        <translation>On the shelf where the cake stood lies a key.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ダイニングキッチンの、玄関の壁です。</source>
        <translation>The dining-kitchen, the entrance wall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左の奥まった所に、ノブとのぞき穴と郵便受けの付いた玄関のドアがあります。</source>
        <translation>On the left, in a recess, is the front door with a knob, a peephole and a letter slot.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右に低い本棚があり、上下二段に本が並んでいて、上の段の一冊は斜めに傾いています。</source>
        <translation>On the right is a low bookcase with books on its two shelves; one book on the upper shelf leans over.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>本棚の上に、アンテナの付いたコードレス電話が立っています。</source>
        <translation>On top of the bookcase stands a cordless telephone with an aerial.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ダイニングキッチンの、机の壁です。</source>
        <translation>The dining-kitchen, the desk wall.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>机の上に、パソコンとマウスがあります。</source>
        <translation>On the desk are a computer and a mouse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パソコンの画面は真っ暗です。</source>
        <translation>The computer&apos;s screen is dark.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>机の右側には、三段の引き出しがあります。</source>
        <translation>On the right of the desk are three drawers.</translation>
    </message>
    <message>
        <location filename="../src/script/phone_and_pc.cpp" line="+95"/>
        <source>パソコンの画面に、「INPUT」、その下に「PASS」と表示されています。</source>
        <translation>The computer&apos;s screen shows &quot;INPUT&quot;, and under it &quot;PASS&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>開けた引き出しを、間近に上からのぞいています。</source>
        <translation>You are looking down into the opened drawer, close up.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中には何もありません。</source>
        <translation>There is nothing in it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中に、カギが一本入っています。</source>
        <translation>In it lies a key.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>引き出しのカギは無くなり、中は空っぽです。</source>
        <translation>The key in the drawer is gone; the drawer is empty.</translation>
    </message>
    <message>
        <location filename="../src/script/western_room.cpp" line="+156"/>
        <source>洋室の、窓の壁です。</source>
        <translation>The western room, the window wall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左上の壁に丸い掛け時計があり、12時50分を指しています。</source>
        <translation>On the upper left of the wall hangs a round clock; it says 12:50.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>時計の右下には、二枚扉の台にのった、アンテナ付きのテレビがあります。</source>
        <translation>Below the clock to its right is a television with an aerial, on a stand with two doors.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>テレビは消えています。</source>
        <translation>The television is off.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右には二枚ガラスの窓があり、その左にカーテンが束ねてあります。</source>
        <translation>On the right is a window of two panes, with a curtain gathered at its left.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>テレビの画面に、ツンツン頭の男の人が目を細め、歯を見せてニッと笑う顔が映っています。</source>
        <translation>On the television&apos;s screen is a man with spiky hair, eyes narrowed, grinning with all his teeth.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>洋室の、押入の壁です。</source>
        <translation>The western room, the closet wall.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大きな押入があり、左右二枚のふすまは閉まっています。</source>
        <translation>There is a big closet; both of its sliding panels are shut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>押入の右のふすまが開いています。</source>
        <translation>The closet&apos;s right panel is open.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>押入の右のふすまが開いていて、上の段にたたんだ布団、その上に枕があります。下の段は空いています。</source>
        <translation>The closet&apos;s right panel is open: on the upper shelf is a folded futon with a pillow on top. The lower shelf is empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>枕は引き裂かれています。</source>
        <translation>The pillow is torn open.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>裂けた枕のそばの布団の上に、カギが一本あります。</source>
        <translation>On the futon beside the torn pillow lies a key.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>布団の上のカギは、もうありません。</source>
        <translation>The key on the futon is gone.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>洋室の、ドアの壁です。</source>
        <translation>The western room, the door wall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左寄りに、額に入った農家の絵が掛かっています。丘の上の家と、一本の木の絵です。</source>
        <translation>On the left hangs a framed picture of a farmhouse: a house on a hill and a single tree.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>絵の右下に二枚戸の引き戸があり、左右の戸に取っ手が付いています。</source>
        <translation>Below the picture to the right is a two-leaf sliding door, with a handle on each leaf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>引き戸の右の戸が開いています。</source>
        <translation>The right leaf of the sliding door is open.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>引き戸の右の戸が開いていて、隣のダイニングキッチンの奥の壁と、横板の並んだ家具の端が見えます。</source>
        <translation>The right leaf of the sliding door is open: you see the far wall of the dining-kitchen and the end of a shelf unit.</translation>
    </message>
    <message>
        <location filename="../src/script/strongbox.cpp" line="+95"/>
        <source>絵は元の場所にありません。</source>
        <translation>The picture is not in its place.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>額に入った農家の絵が、右にずらしてあります。</source>
        <translation>The framed farmhouse picture has been pushed to the right.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>絵のあった所の壁に、小さな金庫が見えます。</source>
        <translation>Where the picture hung, a small safe shows in the wall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>金庫を間近に見ています。扉の真ん中にダイヤル、左に取っ手、下に三つのカギ穴が並んでいます。</source>
        <translation>You are looking at the safe close up: a dial in the middle of its door, a handle on the left, and three keyholes in a row below.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左のカギ穴に、カギが差してあります。</source>
        <translation>A key is in the left keyhole.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>真ん中のカギ穴に、カギが差してあります。</source>
        <translation>A key is in the middle keyhole.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>右のカギ穴に、カギが差してあります。</source>
        <translation>A key is in the right keyhole.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>金庫の扉が右に開いていて、中の底にメモが一枚あります。</source>
        <translation>The safe&apos;s door stands open to the right; on its floor lies a memo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>メモには、線で描いた数字で「814-9002」と書いてあります。</source>
        <translation>On the memo, in digits drawn with lines: &quot;814-9002&quot;.</translation>
    </message>
    <message>
        <location filename="../src/script/western_room.cpp" line="+5"/>
        <source>洋室の、鏡の壁です。</source>
        <translation>The western room, the mirror wall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左に細長い棚があり、その右に背の高い姿見が立っています。鏡のガラスには光の筋と、口紅の小さな文字のようなものが見えます。</source>
        <translation>On the left is a narrow shelf, and to its right a tall standing mirror. On its glass are streaks of light and what look like small letters in lipstick.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>右には、低いソファがあります。</source>
        <translation>On the right is a low sofa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>鏡のガラスを間近に見ています。右の端に鏡の縁があり、ガラスに光の筋が何本か走っています。</source>
        <translation>You are looking at the mirror&apos;s glass close up. Its frame runs down the right edge, and streaks of light cross the glass.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>口紅で、角ばった大きな字が横一列に八つ書いてあり、数字の列のようにも見えます。左から順に、縦棒の左側に斜めの線が二本付いた、左右が逆の「K」のような字、縦棒の下の端から左へ横棒の出た字、縦棒の上と下から左へ横棒が、真ん中からは短い横棒が出た、角ばった「3」のような字、短い横棒、「2」、「2」、「6」、「9」です。</source>
        <translation>Eight big square characters are written in a row in lipstick; they could pass for a row of figures. From the left: a letter like a &quot;K&quot; turned left to right, its two slanting strokes on the left of the upright; an upright with a bar to the left from its foot; an upright with bars to the left from its top and its foot and a short one from its middle, like a squared &quot;3&quot;; a short dash; &quot;2&quot;; &quot;2&quot;; &quot;6&quot;; &quot;9&quot;.</translation>
    </message>
    <message>
        <location filename="../src/script/descriptions.cpp" line="+44"/>
        <source>そちらへは行けません。</source>
        <translation>You can&apos;t go that way.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>これより前は、ありません。</source>
        <translation>No turn before this one.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>これより後は、ありません。</source>
        <translation>No turn after this one.</translation>
    </message>
    <message>
        <location filename="../src/script/dining_kitchen.cpp" line="+7"/>
        <location filename="../src/script/western_room.cpp" line="+13"/>
        <source>ドアの壁</source>
        <translation>the door wall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>台所の壁</source>
        <translation>the kitchen wall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>玄関の壁</source>
        <translation>the entrance wall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>机の壁</source>
        <translation>the desk wall</translation>
    </message>
    <message>
        <location filename="../src/script/western_room.cpp" line="-2"/>
        <source>窓の壁</source>
        <translation>the window wall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>押入の壁</source>
        <translation>the closet wall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>鏡の壁</source>
        <translation>the mirror wall</translation>
    </message>
    <message>
        <location filename="../src/script/dining_kitchen.cpp" line="-5"/>
        <source>ダイニングキッチン</source>
        <translation>dining-kitchen</translation>
    </message>
    <message>
        <location filename="../src/script/western_room.cpp" line="-5"/>
        <source>洋室</source>
        <translation>western room</translation>
    </message>
    <message>
        <location filename="../src/script/descriptions.cpp" line="+78"/>
        <source>右</source>
        <translation>to your right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>左</source>
        <translation>to your left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>後ろ</source>
        <translation>behind you</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1は%2</source>
        <extracomment>One way from where the player stands: %1 the side, %2 the wall there.</extracomment>
        <translation>%2 is %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1、%2</source>
        <extracomment>The ways listed one after another.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1です。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>正面のドアが開いていて、その先は%1の%2です。</source>
        <extracomment>%1 the room through the open door, %2 its wall that the player would face.</extracomment>
        <translation>The door ahead is open: through it lies %2 of the %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ここからは、どちらへも行けません。</source>
        <translation>There is no way to go from here.</translation>
    </message>
    <message>
        <location filename="../src/script/ending.cpp" line="+77"/>
        <source>開いた絵本です。左のページでは、丸い顔に丸いほっぺと鼻の、パンのヒーローが片手を上げて笑っています。右のページには、帯で束ねたお札の束があり、「¥」の印が付いています。</source>
        <translation>An open picture book. On the left page a bread hero with a round face, round cheeks and a round nose raises one hand and smiles. On the right page is a thick bundle of banknotes in a band, marked with a yen sign.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>筆記体で大きく「Fin」と書かれています。</source>
        <translation>Big joined-up letters read &quot;Fin&quot;.</translation>
    </message>
    <message>
        <location filename="../src/script/descriptions.cpp" line="-103"/>
        <source>絵はありません。</source>
        <translation>There is no picture.</translation>
    </message>
    <message>
        <location filename="../src/script/dining_kitchen.cpp" line="-211"/>
        <source>[ヒント：lookと入力して見てください。 ※半角小文字]</source>
        <translation>[Hint: type look and see. *in lower case]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドア(door)，カレンダー(calender)があります。</source>
        <translation>There&apos;s a door (door) and a calendar (calender).</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/script/western_room.cpp" line="-120"/>
        <source>カギはかかっていません。</source>
        <translation>It isn&apos;t locked.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>カレンダーの９月１７日に、印が付いています。妻の誕生日です。</source>
        <extracomment>The month and the day, month first, are the voicemail&apos;s PIN: name them in words, not as the four digits.</extracomment>
        <translation>The calendar has September 17 marked. That&apos;s my wife&apos;s birthday.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/script/western_room.cpp" line="+2"/>
        <source>ドアを開けました。</source>
        <translation>You opened the door.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>カレンダーの裏には、何もありません。</source>
        <translation>Nothing behind the calendar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/script/western_room.cpp" line="+2"/>
        <source>ガンッ！ 足が痛いです。</source>
        <translation>Bonk! Ow, my foot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドアを開ける場合は、move じゃなくて、open です。</source>
        <translation>To open a door, type open, not move.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>釘でとめられているので、取れません。</source>
        <translation>It&apos;s nailed to the wall. It won&apos;t come off.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>流し(sink)，冷蔵庫(icebox)があります。</source>
        <translation>There&apos;s a sink (sink) and a refrigerator (icebox).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>きれいに掃除されています。</source>
        <translation>Scrubbed spotless.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ウイーンと鳴っています。</source>
        <translation>It hums: vrrrmmm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>冷蔵庫を開けました。</source>
        <translation>You opened the refrigerator.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>うーん．．． 重くて動きません。</source>
        <translation>Hnnngh... Too heavy. It won&apos;t budge.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>．．． 絶対に無理です！</source>
        <translation>... No way. Absolutely not!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ガンッ！ 足をくじきそうになりました。</source>
        <translation>Bonk! I nearly twisted my ankle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>中で何かが引っかかっているので開きません。</source>
        <translation>Something inside is stuck. It won&apos;t open.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>戸が外れました。ナイフ(knife)が出てきました。</source>
        <translation>The door came off. A knife (knife) fell out.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+40"/>
        <source>戸が外れています。</source>
        <translation>The door is off.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>チーズケーキ(cake)があります。妻の大好物です。</source>
        <translation>There&apos;s a cheesecake (cake). My wife&apos;s favourite.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おいしそうです。</source>
        <translation>Looks delicious.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ガリッ！&#x3000;中から青いカギ(blue_key)がでてきました。</source>
        <translation>Crunch! A blue key (blue_key) was inside it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>空っぽです。</source>
        <translation>Empty.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location filename="../src/script/phone_and_pc.cpp" line="-38"/>
        <location filename="../src/script/western_room.cpp" line="-21"/>
        <source>鉄でできています。</source>
        <translation>It&apos;s made of iron.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>青いカギを取りました。</source>
        <translation>You took the blue key.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ナイフを取りました。</source>
        <translation>You took the knife.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>果物ナイフです。よく切れそうです。</source>
        <translation>A fruit knife. Looks sharp.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>本棚(bookcase)，電話(telephone)，ドア(door)があります。</source>
        <translation>There&apos;s a bookcase (bookcase), a telephone (telephone) and a door (door).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本が、いっぱいあります。</source>
        <translation>Lots and lots of books.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コードレスです。</source>
        <translation>It&apos;s a cordless.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>電話番号を入力して下さい。</source>
        <translation>Enter the phone number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>絵本の中に、ヘソクリ(money)がありました！&#x3000;なんと、１２万７千円もあります。</source>
        <translation>In the picture book, hidden savings (money)! A whopping 127,000 yen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>玄関のドアです。カギは、開いています。</source>
        <translation>The front door. It&apos;s unlocked.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あきらめて、外に出るのですか？</source>
        <translation>Giving up and going out?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コッペパンマンの絵本があります。</source>
        <translation>A Koppepanman picture book.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>電話の下には、何もありません。</source>
        <translation>Nothing under the telephone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本がいっぱい詰まっているので、動かせません。</source>
        <translation>It&apos;s crammed with books. It won&apos;t move.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>近所迷惑なので、やめときましょう。</source>
        <translation>Think of the neighbours. Better not.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>パソコン(pc)，机(desk)があります。</source>
        <translation>There&apos;s a computer (pc) and a desk (desk).</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/script/western_room.cpp" line="-56"/>
        <source>電源ボタン(button)があります。</source>
        <translation>It has a power button (button).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>引き出し(drawer)があります。</source>
        <translation>It has a drawer (drawer).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パソコンが動きました。</source>
        <translation>The computer started up.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>カギが、かかっています。</source>
        <translation>It&apos;s locked.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/script/strongbox.cpp" line="-89"/>
        <location line="+42"/>
        <location filename="../src/script/western_room.cpp" line="+3"/>
        <source>開きません。</source>
        <translation>It won&apos;t open.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/script/western_room.cpp" line="+4"/>
        <source>特に変わったところはありません。</source>
        <translation>Nothing special about it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重くて、動かせません。</source>
        <translation>Too heavy. It won&apos;t move.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>何も見つかりません。</source>
        <translation>You find nothing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ガンッ！ クーッ．．． 机のカドで、小指を打ちました。</source>
        <translation>Bonk! Ooowww... I stubbed my little toe on the desk.</translation>
    </message>
    <message>
        <location filename="../src/script/ending.cpp" line="-60"/>
        <source>この金があれば、豪遊できます。&#x3000;^O^)/</source>
        <translation>With this money I can party like a king! ^O^)/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いただきまーす！</source>
        <translation>Don&apos;t mind if I do!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ヘソクリ(money)があります。</source>
        <translation>There are hidden savings (money).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>妻の声</source>
        <translation>Wife&apos;s voice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「あなた、何してるの！」</source>
        <translation>&quot;Darling, what are you doing?!&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>目の前に鬼神が立っています。</source>
        <translation>A raging demon stands before you.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>はい．．．．．</source>
        <translation>Yes.....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>無駄です。妻は合気道三段です。</source>
        <translation>Useless. My wife has a third-degree black belt in aikido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>バシッ！&#x3000;殴られました。</source>
        <translation>Whack! She hit you.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    &lt;&lt;&lt; いつの間にか妻が帰っていました！ &gt;&gt;&gt;</source>
        <translation>    &lt;&lt;&lt; Before you knew it, your wife was home! &gt;&gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>妻「その、お金をどうする気？」</source>
        <translation>Wife: &quot;And what were you going to do with that money?&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>私「．．．．．．」</source>
        <translation>Me: &quot;......&quot;</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>妻「キャー！&#x3000;何で流しの戸がこわれてるの。」</source>
        <translation>Wife: &quot;Aaargh! Why is the sink door broken?&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>妻「キャー！&#x3000;何で枕が引き裂かれてるの。」</source>
        <translation>Wife: &quot;Aaargh! Why is my pillow torn open?&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>妻「キャー！&#x3000;何でチーズケーキが無くなってるの！」</source>
        <translation>Wife: &quot;Aaargh! Why is my cheesecake gone?!&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>妻「○×☆★▼□§＠∞∞∞！！！！！！。」</source>
        <translation>Wife: &quot;#$%&amp;@*!!!!!!&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>妻「来月から、３ヶ月はこづかい無しです！&#x3000;&#x3000;いいわね！！」</source>
        <translation>Wife: &quot;No pocket money for 3 months!  Got that?!&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    ［ヒント：yesと入力した方がいいですよ。］</source>
        <translation>    [Hint: you&apos;d better type yes.]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>※下記のホームページから、次作品等もダウンロードできます。</source>
        <translation>* Download our next games from the home page below.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  是非、一度見に来てください。</source>
        <translation>  Do come and have a look.</translation>
    </message>
    <message>
        <location filename="../src/script/phone_and_pc.cpp" line="-46"/>
        <source>ﾌﾟﾙﾙ･･･ｶﾞﾁｬｯ「こちらは、伝言サービスです。４ケタの暗証番号を入力して下さい。」ﾋﾟｰｯ</source>
        <translation>Brrring... Clunk! &quot;Message service. Please enter your 4-digit PIN.&quot; Beep!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ﾋﾟﾝﾎﾟﾝﾊﾟﾝﾎﾟｰﾝ･･･「この電話番号は、現在使われておりません。」ﾌﾟﾂｯ</source>
        <translation>Ding-dong-ding-dong... &quot;The number you have dialled is not in use.&quot; Click.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>「伝言を再生します。」･･･「絵本(picturebook)を読むな。」ﾌﾟﾂｯ&#x3000;&#x3000;&#x3000;妻の声です。</source>
        <translation>&quot;Playback.&quot; &quot;Don&apos;t read the picture book (picturebook).&quot; Click. My wife&apos;s voice.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「暗証番号が違います。もう一度、おかけ直し下さい」ﾌﾟﾂｯ</source>
        <translation>&quot;Wrong PIN. Please hang up and call again.&quot; Click.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「INPUT&#x3000;Pass」と表示されています。   [ヒント：use pcでパスワード入力できます。]</source>
        <translation>It says &quot;INPUT Pass&quot;.   [Hint: type use pc to enter the password.]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パスワードを入力して下さい。</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「パスワードＯＫ」と表示されました。ｶﾞﾁｬｯ&#x3000;ｶﾞﾀﾝ</source>
        <translation>It says &quot;Password OK&quot;. Clunk! Clack!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「パスワードが違います」と表示されました。</source>
        <translation>It says &quot;Wrong password&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ん！&#x3000;カギが開いています。</source>
        <translation>Huh! It&apos;s unlocked.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>何も入っていません。 &#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;      [ヒント：backで元の画面に戻ります]</source>
        <translation>It&apos;s empty.          [Hint: type back to return]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>中に赤いカギ(red_key)が入っています。      [ヒント：backで元の画面に戻ります]</source>
        <translation>There&apos;s a red key (red_key) in it.    [Hint: type back to return]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>赤いカギを取りました。</source>
        <translation>You took the red key.</translation>
    </message>
    <message>
        <location filename="../src/script/strongbox.cpp" line="-46"/>
        <source>ドア(door)，絵(picture)，金庫(strongbox)があります。</source>
        <translation>There&apos;s a door (door), a picture (picture) and a safe (strongbox).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>カギ穴が３つあります。                        [ヒント：backで元の画面に戻ります]</source>
        <translation>It has 3 keyholes.          [Hint: type back to return]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>金庫(strongbox)があります。</source>
        <translation>There&apos;s a safe (strongbox).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>カギ穴が３つあります。</source>
        <translation>It has 3 keyholes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>ガチャッ！</source>
        <translation>Clunk!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>金庫を開けました。</source>
        <translation>You opened the safe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>メモ(memo)があります。</source>
        <translation>There&apos;s a memo (memo).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数字かな？</source>
        <translation>Numbers, maybe?</translation>
    </message>
    <message>
        <location filename="../src/script/western_room.cpp" line="-8"/>
        <source>テレビ(tv)，時計(clock)，窓(window)，カーテン(curtain)があります。</source>
        <translation>There&apos;s a TV (tv), a clock (clock), a window (window) and a curtain (curtain).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>12:50です。もうすぐ、「いただきます」が始まります。</source>
        <translation>It&apos;s 12:50. &quot;Lunchtime Live&quot; starts any minute.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>カギがかかっています。</source>
        <translation>It&apos;s locked.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>地味な模様です。</source>
        <translation>A dull pattern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>テレビ(tv)がつきました。</source>
        <translation>The TV (tv) came on.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手がとどきません。</source>
        <translation>I can&apos;t reach it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>昼間からカーテンを閉めるのですか？</source>
        <translation>Drawing the curtains in broad daylight?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ガラスが割れそうなので、やめときましょう。</source>
        <translation>The glass would break. Better not.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ブラウン管が割れそうなので、やめときましょう。</source>
        <translation>The picture tube would break. Better not.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>台車が付いていないので、動きません。</source>
        <translation>It has no castors. It won&apos;t move.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>コマーシャルが映っています。</source>
        <translation>A commercial is on.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>押入(closet)があります。</source>
        <translation>There&apos;s a closet (closet).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>開きそうです。</source>
        <translation>Looks like it opens.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>開きました。</source>
        <translation>It opened.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>枕(pillow)，布団(futon)があります。</source>
        <translation>There&apos;s a pillow (pillow) and a futon (futon).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>何かゴツゴツしています。</source>
        <translation>Something lumpy inside.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>羽毛です。</source>
        <translation>Goose down.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>昼寝している暇は、ありません。</source>
        <translation>No time for a nap.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>枕の下には、何もありません。</source>
        <translation>Nothing under the pillow.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>布団の下には、何もありません。</source>
        <translation>Nothing under the futon.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>引き裂かれています。</source>
        <translation>It&apos;s torn open.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>枕の中から黄色いカギ(yellow_key)がでてきました。</source>
        <translation>A yellow key (yellow_key) came out of the pillow.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>黄色いカギを取りました。</source>
        <translation>You took the yellow key.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ドア(door)，絵(picture)があります。</source>
        <translation>There&apos;s a door (door) and a picture (picture).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>農家の絵です。のどかな気持ちになります。</source>
        <translation>A picture of a farmhouse. So peaceful.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>金庫(strongbox)を見つけました。</source>
        <translation>You found a safe (strongbox).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>はずれません。</source>
        <translation>It won&apos;t come off.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>鏡(mirror)，ソファ(sofa)があります。</source>
        <translation>There&apos;s a mirror (mirror) and a sofa (sofa).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>口紅で文字(letter)が書いてあります。</source>
        <translation>Something (letter) is written on it in lipstick.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>安物のソファです。</source>
        <translation>A cheap sofa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数字が書いてあります。                        [ヒント：backで元の画面に戻ります]</source>
        <translation>Numbers are written on it.     [Hint: type back to return]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>割れると危ないので、やめときましょう。</source>
        <translation>Broken glass is dangerous. Better not.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重くて、動きません。</source>
        <translation>Too heavy. It won&apos;t move.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>安物のくせに重くて、動きません。</source>
        <translation>Cheap, and still too heavy to move.</translation>
    </message>
    <message>
        <location filename="../src/ui/picture_box.cpp" line="+14"/>
        <source>画面</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../src/ui/message_line.cpp" line="+15"/>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/ui/input_line.cpp" line="+6"/>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <location filename="../src/ui/item_list.cpp" line="+13"/>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <location filename="../src/ui/menu_table.cpp" line="+20"/>
        <source>ﾌｧｲﾙ(&amp;F&amp;ﾌ)</source>
        <extracomment>Menu captions: one Latin access key each (&quot;&amp;&quot; before it); the kana keys belong to the Japanese captions.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ｹﾞｰﾑ開始(&amp;S&amp;ｽ)</source>
        <translation>&amp;Start game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ｹﾞｰﾑ終了(&amp;X&amp;ｼ)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>表示(&amp;V&amp;ﾋ)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>標準(&amp;N&amp;ﾋ)</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最大(&amp;M&amp;ｻ)</source>
        <translation>&amp;Maximum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ﾍﾙﾌﾟ(&amp;H&amp;ﾍ)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>遊び方(&amp;P&amp;ｱ)</source>
        <translation>How to &amp;play</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ｺﾏﾝﾄﾞ(&amp;C&amp;ｺ)</source>
        <translation>&amp;Commands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ｽﾄｰﾘｰ(&amp;S&amp;ｽ)</source>
        <translation>&amp;Story</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A&amp;ﾊ)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location filename="../src/ui/form1.cpp" line="+157"/>
        <source>～&#x3000;Dezuruva&#x3000;～</source>
        <translation>~ Dezuruva ~</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>［ファイル］－［ゲーム開始］にてスタートです。</source>
        <translation>Choose [File] - [Start game] to begin.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>How to play</source>
        <translation>How to play</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command</source>
        <translation>Commands</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Story</source>
        <translation>Story</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/ui/help_texts.cpp" line="+20"/>
        <source>&lt;&lt;&lt;&#x3000;遊び方&#x3000;&gt;&gt;&gt;</source>
        <translation>&lt;&lt;&lt; How to play &gt;&gt;&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移  動･･･カーソルキーで移動</source>
        <translation>Moving ..... with the arrow keys</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その他･･･半角英小文字で、コマンド入力</source>
        <translation>Other ...... type commands in lower-case letters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&#x3000;&#x3000;&#x3000;（例：look，look door，open door，take coin）</source>
        <translation>   (e.g. look, look door, open door, take coin)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;&lt;&lt; 良く使うコマンド一覧表 &gt;&gt;&gt;</source>
        <translation>&lt;&lt;&lt; Common commands &gt;&gt;&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>look                    ：辺りを見る</source>
        <translation>look          : look around</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>look [名詞]          ：[名詞] を見る</source>
        <translation>look [noun]   : look at [noun]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>take [名詞]         ：[名詞] を取る</source>
        <translation>take [noun]   : take [noun]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use [名詞]          ：[名詞] を使う</source>
        <translation>use [noun]    : use [noun]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>move [名詞]          ：[名詞] を動かす</source>
        <translation>move [noun]   : move [noun]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kick [名詞]          ：[名詞] を蹴る</source>
        <translation>kick [noun]   : kick [noun]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;&lt;&lt;&#x3000;ストーリー&#x3000;&gt;&gt;&gt;</source>
        <translation>&lt;&lt;&lt; Story &gt;&gt;&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&#x3000;あなたは、P.M.7:00の飛行機で札幌（ススキノ）に出張に行く事になりました。</source>
        <translation> You are to fly to Sapporo (Susukino!) on business on the 7:00 p.m. plane.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&#x3000;しかし、今月のこづかいは、あと３千円しか残っていません。</source>
        <translation> But only 3,000 yen of this month&apos;s pocket money is left.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「くそー、このままじゃ&#x3000;せっかくススキノに行くのにラーメン横町しか行けないぞ。</source>
        <translation>&quot;Dammit, all the way to Susukino and all I can afford is Ramen Alley.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&#x3000;ん。まてよ、そういや&#x3000;あいつ（妻）今日は、友達と食事に行くと言ってたな。</source>
        <translation> Hang on... didn&apos;t she (the wife) say she&apos;s eating out with friends today?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&#x3000;たぶん、夜まで帰ってこないな。．．．よし、あいつのヘソクリを探そう！</source>
        <translation> She won&apos;t be back before tonight... Right, I&apos;ll find her secret savings!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&#x3000;来月、こっそり返しておけば気づかんだろう。」</source>
        <translation> I&apos;ll slip it back next month. She&apos;ll never notice.&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&#x3000;というわけで、さっそく家に帰り&#x3000;妻のヘソクリを探す事にしました。</source>
        <translation> So you hurry home to hunt for your wife&apos;s hidden savings.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>作者：Divudovud プロジェクト</source>
        <translation>Author: the Divudovud project</translation>
    </message>
</context>
</TS>
