#!/usr/bin/env python3
"""Writes the sample pair of codes: cpenal.htm/.idx and cpropenal.htm/.idx,
and origem.txt, which says that they are the sample.

The texts are made up for demonstration; they are not the law. Output is
Windows-1252 with CR LF line ends, one anchor <A NAME="heading"> per index
line, in index order. Run from any directory: files land beside this script.
Standard library only.
"""

import pathlib
import re

NOTICE = "AMOSTRA \u2014 texto de demonstra\u00e7\u00e3o, n\u00e3o \u00e9 o texto oficial da lei"
KEYWORDS = ("PARTE", "LIVRO", "T\u00cdTULO", "SUBT\u00cdTULO", "CAP\u00cdTULO", "Se\u00e7\u00e3o", "Subse\u00e7\u00e3o")
# The sample's origem.txt: no page behind it, so no file, digest or date.
SOURCE_RECORD = "# Origem dos textos: codigo-penal-texto origem mostra este arquivo.\namostra=sim\n"
HEADER_TAG = {"PARTE": "h2", "LIVRO": "h2", "T\u00cdTULO": "h3", "SUBT\u00cdTULO": "h3",
              "CAP\u00cdTULO": "h4", "Se\u00e7\u00e3o": "h5", "Subse\u00e7\u00e3o": "h5"}


# --- Building blocks of a code -------------------------------------------

class Heading:
    """A keyword heading; `intro` holds blocks shown right below it."""

    def __init__(self, text, *intro):
        self.text = text
        self.intro = intro


class Article:
    """An article: rubric (its heading text) and body blocks."""

    def __init__(self, rubric, *blocks):
        self.rubric = rubric
        self.blocks = blocks
        self.text = None  # "Art. 1\u00ba - rubric", set when numbered


def ol(*items):
    return ("ol", items)


def ul(*items):
    return ("ul", items)


def pena(text):
    return ("pena", text)


def quote(text):
    return ("quote", text)


def table(caption, header, *rows):
    return ("table", caption, header, rows)


HR = ("hr",)


def article_number(n):
    # Ordinal up to nine, cardinal from ten on, as Brazilian codes write them.
    return f"{n}\u00ba" if n < 10 else str(n)


def number_articles(entries):
    n = 0
    for entry in entries:
        if isinstance(entry, Article):
            n += 1
            entry.number = article_number(n)
            entry.text = f"Art. {entry.number} - {entry.rubric}"


# --- HTML --------------------------------------------------------------------

def anchor(text):
    return f'<A NAME="{text}"></A>'


def block_html(block):
    if isinstance(block, str):
        return f"<p>{block}</p>"
    kind = block[0]
    if kind in ("ol", "ul"):
        attribute = ' type="I"' if kind == "ol" else ""
        items = "\r\n".join(f"  <li>{item}</li>" for item in block[1])
        return f"<{kind}{attribute}>\r\n{items}\r\n</{kind}>"
    if kind == "pena":
        return f"<p><i>Pena</i> \u2013 {block[1]}</p>"
    if kind == "quote":
        return f"<blockquote>{block[1]}</blockquote>"
    if kind == "table":
        _, caption, header, rows = block
        # The caption as a paragraph: the program's viewer has no <caption>.
        lines = [f'<p align="center"><b>{caption}</b></p>', '<table border="1" cellpadding="4" cellspacing="0">',
                 "  <tr>" + "".join(f"<th>{cell}</th>" for cell in header) + "</tr>"]
        lines += ["  <tr>" + "".join(f"<td>{cell}</td>" for cell in row) + "</tr>" for row in rows]
        lines.append("</table>")
        return "\r\n".join(lines)
    if kind == "hr":
        return "<hr>"
    raise ValueError(kind)


def heading_html(heading):
    keyword = next(k for k in sorted(KEYWORDS, key=len, reverse=True) if heading.text.startswith(k))
    tag = HEADER_TAG[keyword]
    label, _, name = heading.text.partition(" - ")
    title = f"{label}<br>{name}" if name else label
    lines = [anchor(heading.text), f'<{tag} align="center">{title}</{tag}>']
    lines += [block_html(block) for block in heading.intro]
    return lines


def article_html(article):
    lines = [anchor(article.text), f"<p><i>{article.rubric}</i></p>"]
    first, *rest = article.blocks
    lines.append(f"<p><b>Art. {article.number}</b> {first}</p>")
    lines += [block_html(block) for block in rest]
    return lines


def document_html(title, entries):
    lines = ["<html>", "<head>",
             '<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">',
             f"<title>{title} ({NOTICE})</title>", "</head>", "<body>",
             f'<p align="center"><font color="#800000"><b>{NOTICE}.</b></font></p>',
             f'<h1 align="center">{title}</h1>']
    for entry in entries:
        lines += heading_html(entry) if isinstance(entry, Heading) else article_html(entry)
    lines += ["<hr>", f'<p align="center"><small>{NOTICE}.</small></p>', "</body>", "</html>"]
    return "\r\n".join(lines) + "\r\n"


# --- Checks of the conventions the reader relies on --------------------------

def check(entries, html):
    texts = [entry.text for entry in entries]
    folded = [text.casefold() for text in texts]
    assert len(set(folded)) == len(folded), "heading texts must differ ignoring case"
    position = -1
    for text in texts:
        assert text == text.strip() and '"' not in text, text
        found = html.find(anchor(text)[:-4])  # `<A NAME="text">`
        assert found > position, f"anchor missing or out of order: {text}"
        position = found


def write(directory, stem, title, entries):
    number_articles(entries)
    html = document_html(title, entries)
    check(entries, html)
    (directory / f"{stem}.htm").write_bytes(html.encode("cp1252"))
    index = "".join(entry.text + "\r\n" for entry in entries)
    (directory / f"{stem}.idx").write_bytes(index.encode("cp1252"))


# --- Código Penal (amostra) ---------------------------------------------------

def penal_code():
    return [
        Heading("PARTE GERAL",
                f'<font color="#800000"><b>{NOTICE}.</b></font> Esta amostra acompanha o programa para que se '
                "possam experimentar a navegação pela árvore, a busca, a cópia e a impressão enquanto os textos "
                "oficiais não são instalados. Os artigos abaixo foram redigidos apenas para demonstração e não "
                "têm valor legal."),
        Heading("TÍTULO I - DA APLICAÇÃO DA LEI PENAL"),
        Article("Anterioridade da lei",
                "Nenhum fato será punido como crime se, ao tempo em que foi praticado, nenhuma lei o descrevia "
                "como tal; nem se aplicará pena que a lei não tenha fixado antes dele."),
        Article("Lei penal no tempo",
                "A lei nova que deixa de considerar um fato como crime alcança também os fatos anteriores, "
                "cessando a execução da pena e os efeitos penais da condenação.",
                "Parágrafo único. A lei posterior que de algum modo favoreça o agente aplica-se aos fatos "
                "anteriores, ainda que já decididos por sentença definitiva."),
        Article("Lugar e tempo do crime",
                "Considera-se praticado o crime no lugar e no momento em que se deu a ação ou a omissão, no todo "
                "ou em parte, bem como onde se produziu ou deveria produzir-se o resultado.",
                "§ 1º Nos crimes que se prolongam no tempo, aplica-se a lei vigente enquanto durar a conduta.",
                "§ 2º A contagem dos prazos penais inclui o dia do começo."),
        Heading("TÍTULO II - DO CRIME"),
        Heading("CAPÍTULO I - DOS ELEMENTOS DO CRIME"),
        Article("Relação de causalidade",
                "O resultado de que depende a existência do crime somente é imputável a quem lhe deu causa, "
                "entendida como causa a ação ou omissão sem a qual o resultado não teria ocorrido.",
                "Parágrafo único. A omissão tem relevância penal quando quem se omitiu devia e podia agir para "
                "evitar o resultado."),
        Article("Crime consumado e tentativa",
                "Diz-se o crime:",
                ol("consumado, quando nele se reúnem todos os elementos de sua definição legal;",
                   "tentado, quando, iniciada a execução, não se consuma por circunstâncias alheias à vontade "
                   "do agente."),
                "Parágrafo único. Salvo disposição em contrário, pune-se a tentativa com a pena do crime "
                "consumado, diminuída de um a dois terços."),
        Heading("CAPÍTULO II - DAS CAUSAS QUE EXCLUEM O CRIME"),
        Article("Exclusão da ilicitude",
                "Não há crime quando o agente pratica o fato:",
                ol("em estado de necessidade;", "em legítima defesa;",
                   "no estrito cumprimento de dever legal ou no exercício regular de direito."),
                "Parágrafo único. O agente responde pelo excesso doloso ou culposo em qualquer das hipóteses "
                "deste artigo."),
        Article("Legítima defesa",
                "Age em legítima defesa quem, usando com moderação dos meios necessários, repele agressão "
                "injusta, atual ou iminente, a direito seu ou de outra pessoa."),
        Heading("TÍTULO III - DAS PENAS"),
        Heading("CAPÍTULO I - DAS ESPÉCIES DE PENA",
                "As penas previstas nesta amostra são de três espécies: privativas de liberdade, restritivas "
                "de direitos e de multa."),
        Heading("Seção I - Das penas privativas de liberdade"),
        Article("Reclusão e detenção",
                "A pena de reclusão cumpre-se em regime fechado, semiaberto ou aberto; a de detenção, em "
                "regime semiaberto ou aberto, salvo necessidade de transferência a regime fechado."),
        Heading("Subseção I - Dos regimes de cumprimento"),
        Article("Escolha do regime inicial",
                "O regime inicial de cumprimento da pena é fixado pelo juiz na sentença, considerando:",
                ol("a quantidade da pena aplicada;", "a reincidência;",
                   "as circunstâncias em que o crime foi praticado."),
                "Parágrafo único. A pena será executada em forma progressiva, com a transferência para regime "
                "menos rigoroso quando o condenado tiver cumprido a fração da pena exigida em lei e mostrar "
                "bom comportamento."),
        Article("Trabalho do condenado",
                "O trabalho do condenado é remunerado e tem finalidade educativa; cada três dias de trabalho "
                "descontam um dia da pena a cumprir."),
        Heading("Subseção II - Das regras do regime fechado"),
        Article("Regime fechado",
                "No regime fechado o condenado fica sujeito a trabalho no período diurno e a isolamento durante "
                "o repouso noturno, podendo estudar ou trabalhar fora do estabelecimento apenas em serviços "
                "ou obras públicas, com a devida vigilância."),
        Heading("Seção II - Das penas restritivas de direitos"),
        Article("Espécies de penas restritivas",
                "As penas restritivas de direitos são:",
                ol("prestação pecuniária;", "perda de bens e valores;",
                   "prestação de serviços à comunidade ou a entidades públicas;",
                   "interdição temporária de direitos;", "limitação de fim de semana."),
                "Parágrafo único. As penas restritivas de direitos substituem a pena privativa de liberdade "
                "quando esta não for superior a quatro anos e o crime não tiver sido cometido com violência."),
        Heading("Seção III - Da pena de multa"),
        Article("Cálculo da multa",
                "A pena de multa é calculada em dias-multa, no mínimo de dez e no máximo de trezentos e sessenta, "
                "e cada dia-multa vale entre um trigésimo e cinco vezes o maior salário mínimo vigente.",
                table("Exemplos de cálculo da multa (valores fictícios)",
                      ("Dias-multa", "Valor do dia-multa", "Total"),
                      ("10", "R$ 40,00", "R$ 400,00"),
                      ("50", "R$ 100,00", "R$ 5.000,00"),
                      ("120", "R$ 250,00", "R$ 30.000,00")),
                "Parágrafo único. O valor da multa será atualizado, quando da execução, pelos índices de "
                "correção monetária."),
        *sentencing_chapter(),
        Heading("PARTE ESPECIAL",
                "A Parte Especial desta amostra descreve alguns crimes em espécie, com as respectivas penas, "
                "para que a busca encontre palavras repetidas como pena, furto e multa."),
        Heading("LIVRO ÚNICO - DOS CRIMES EM ESPÉCIE"),
        Heading("TÍTULO I - DOS CRIMES CONTRA A PESSOA"),
        Heading("CAPÍTULO I - DOS CRIMES CONTRA A VIDA"),
        Article("Homicídio",
                "Causar, por qualquer meio, a morte de outra pessoa:",
                pena("reclusão, de 6 (seis) a 20 (vinte) anos."),
                "§ 1º Se o agente comete o crime impelido por motivo de relevante valor moral, o juiz pode "
                "reduzir a pena de um sexto a um terço.",
                "§ 2º Se o homicídio é culposo:",
                pena("detenção, de 1 (um) a 3 (três) anos.")),
        Article("Instigação ao suicídio",
                "Induzir ou instigar alguém a tirar a própria vida, ou prestar-lhe auxílio para que o faça:",
                pena("reclusão, de 2 (dois) a 6 (seis) anos, se o suicídio se consuma.")),
        Heading("CAPÍTULO II - DAS LESÕES CORPORAIS"),
        Article("Lesão corporal",
                "Ofender a integridade corporal ou a saúde de outra pessoa:",
                pena("detenção, de 3 (três) meses a 1 (um) ano."),
                "Parágrafo único. A pena é aumentada de um terço se a lesão resulta em incapacidade para as "
                "ocupações habituais por mais de trinta dias."),
        Heading("TÍTULO II - DOS CRIMES CONTRA O PATRIMÔNIO"),
        Heading("SUBTÍTULO I - DA SUBTRAÇÃO DE BENS"),
        Heading("CAPÍTULO I - DO FURTO",
                "O furto é a subtração de coisa alheia sem violência nem grave ameaça; havendo violência, "
                "o fato passa a ser tratado no capítulo do roubo."),
        Article("Furto",
                "Apoderar-se, sem violência, de bem móvel que pertença a outra pessoa, para tê-lo como seu ou "
                "entregá-lo a terceiro:",
                pena("reclusão, de 1 (um) a 3 (três) anos, e multa."),
                "§ 1º A pena do furto aumenta-se de um terço se o crime é praticado durante o repouso noturno.",
                "§ 2º Se o autor do furto não tem condenação anterior e o bem é de pequeno valor, o juiz pode "
                "substituir a reclusão por detenção, diminuí-la de um a dois terços ou aplicar somente a multa.",
                "§ 3º Equipara-se a bem móvel, para efeito de furto, a energia elétrica ou qualquer outra que "
                "tenha valor econômico."),
        Article("Furto qualificado",
                "A pena é de reclusão de 2 (dois) a 8 (oito) anos, e multa, se o furto é cometido:",
                ol("com destruição ou rompimento de obstáculo à subtração;",
                   "com abuso de confiança, ou mediante fraude, escalada ou destreza;",
                   "com emprego de chave falsa;", "mediante concurso de duas ou mais pessoas.")),
        Article("Furto de coisa comum",
                "Subtrair o condômino, coerdeiro ou sócio, para si ou para outrem, a quem legitimamente a detém, "
                "a coisa comum:",
                pena("detenção, de 6 (seis) meses a 2 (dois) anos, ou multa."),
                "Parágrafo único. Somente se procede mediante representação; não é punível o furto de coisa "
                "comum fungível cujo valor não exceda a quota a que tem direito o agente."),
        Heading("CAPÍTULO II - DO ROUBO E DA EXTORSÃO"),
        Article("Roubo",
                "Tomar para si ou para outrem bem móvel alheio, empregando violência ou grave ameaça contra a "
                "pessoa, ou reduzindo-a por qualquer meio à impossibilidade de resistir:",
                pena("reclusão, de 4 (quatro) a 10 (dez) anos, e multa.")),
        Article("Extorsão",
                "Constranger alguém, mediante violência ou grave ameaça, a fazer, tolerar que se faça ou deixar "
                "de fazer alguma coisa, com o intuito de obter vantagem econômica indevida:",
                pena("reclusão, de 4 (quatro) a 10 (dez) anos, e multa.")),
        Heading("TÍTULO III - DOS CRIMES CONTRA A FÉ PÚBLICA"),
        Heading("CAPÍTULO I - DA FALSIDADE DOCUMENTAL"),
        Article("Falsificação de documento público",
                "Falsificar, no todo ou em parte, documento público, ou alterar documento público verdadeiro:",
                pena("reclusão, de 2 (dois) a 6 (seis) anos, e multa.")),
        Article("Uso de documento falso",
                "Fazer uso de qualquer dos papéis falsificados ou alterados a que se refere o artigo anterior:",
                pena("a cominada à falsificação ou à alteração.")),
    ]

def sentencing_chapter():
    """A long chapter, several printed pages, to try printing and copying."""
    return [
        Heading("CAPÍTULO II - DA APLICAÇÃO DA PENA",
                "Este capítulo da amostra é propositadamente extenso: selecione-o na árvore e use "
                "<b>Imprimir</b> para ver uma impressão de várias páginas, ou <b>Copiar</b> para levar todo o "
                "texto à área de transferência."),
        Article("Fixação da pena-base",
                "O juiz, atendendo à culpabilidade, aos antecedentes, à conduta social, à personalidade do agente, "
                "aos motivos, às circunstâncias e às consequências do crime, bem como ao comportamento da vítima, "
                "estabelecerá, conforme seja necessário e suficiente para a reprovação e a prevenção do crime:",
                ol("a pena aplicável, dentre as cominadas;",
                   "a quantidade de pena aplicável, dentro dos limites previstos;",
                   "o regime inicial de cumprimento da pena privativa de liberdade;",
                   "a substituição da pena privativa de liberdade aplicada por outra espécie de pena, se cabível."),
                "§ 1º Cada uma das circunstâncias acima será examinada de forma separada e fundamentada, sendo "
                "vedado ao juiz limitar-se a repetir as palavras da lei.",
                "§ 2º Quando as circunstâncias forem todas favoráveis ao condenado, a pena-base será fixada no "
                "mínimo previsto para o crime.",
                "§ 3º A pena-base não poderá ultrapassar o máximo cominado, ainda que todas as circunstâncias "
                "sejam desfavoráveis."),
        Article("Cálculo da pena em três fases",
                "A pena será calculada em três fases sucessivas:",
                ol("na primeira, fixa-se a pena-base segundo o artigo anterior;",
                   "na segunda, consideram-se as circunstâncias atenuantes e agravantes;",
                   "na terceira, aplicam-se as causas de diminuição e de aumento de pena."),
                "Parágrafo único. O exemplo a seguir ilustra o cálculo e não integra o texto da amostra:",
                quote("<i>Exemplo.</i> Crime com pena de reclusão de 2 a 8 anos.<br>"
                      "Primeira fase: pena-base de 3 anos, por serem desfavoráveis os motivos do crime.<br>"
                      "Segunda fase: reconhecida a confissão, a pena é atenuada para 2 anos e 6 meses.<br>"
                      "Terceira fase: tratando-se de tentativa, a pena é diminuída de um terço, "
                      "resultando em 1 ano e 8 meses de reclusão.")),
        Article("Circunstâncias agravantes",
                "São circunstâncias que sempre agravam a pena, quando não constituem ou qualificam o crime:",
                ol("a reincidência;",
                   "ter o agente cometido o crime por motivo fútil ou torpe;",
                   "ter o agente cometido o crime para facilitar ou assegurar a execução, a ocultação ou a "
                   "vantagem de outro crime;",
                   "ter o agente cometido o crime à traição, de emboscada ou mediante dissimulação;",
                   "ter o agente cometido o crime contra criança, pessoa idosa, enfermo ou mulher grávida;",
                   "ter o agente cometido o crime com abuso de autoridade ou de poder."),
                "Parágrafo único. Cada agravante reconhecida deverá ser indicada na sentença, com a "
                "quantidade de pena que lhe corresponde."),
        Article("Reincidência",
                "Verifica-se a reincidência quando o agente comete novo crime depois de transitar em julgado a "
                "sentença que o tenha condenado por crime anterior.",
                "§ 1º Para efeito de reincidência, não prevalece a condenação anterior se, entre a data do "
                "cumprimento ou da extinção da pena e a do novo crime, tiver decorrido período superior a cinco "
                "anos.",
                "§ 2º Não se consideram, para efeito de reincidência, os crimes exclusivamente militares nem os "
                "crimes políticos."),
        Article("Circunstâncias atenuantes",
                "São circunstâncias que sempre atenuam a pena:",
                ol("ser o agente menor de vinte e um anos na data do fato, ou maior de setenta na data da sentença;",
                   "o desconhecimento da lei;",
                   "ter o agente procurado, por sua espontânea vontade e com eficiência, logo após o crime, "
                   "evitar-lhe ou minorar-lhe as consequências;",
                   "ter o agente reparado o dano antes do julgamento;",
                   "ter o agente confessado espontaneamente, perante a autoridade, a autoria do crime."),
                "Parágrafo único. A pena poderá ser ainda atenuada em razão de circunstância relevante, "
                "anterior ou posterior ao crime, embora não prevista expressamente em lei."),
        Article("Concurso de agravantes e atenuantes",
                "No concurso de agravantes e atenuantes, a pena deve aproximar-se do limite indicado pelas "
                "circunstâncias preponderantes, entendendo-se como tais as que resultam dos motivos "
                "determinantes do crime, da personalidade do agente e da reincidência.",
                "Parágrafo único. Na segunda fase do cálculo, a pena não poderá ficar abaixo do mínimo nem acima "
                "do máximo cominados ao crime."),
        Article("Causas de aumento e de diminuição",
                "No concurso de causas de aumento ou de diminuição previstas na parte especial, pode o juiz "
                "limitar-se a um só aumento ou a uma só diminuição, prevalecendo, todavia, a causa que mais "
                "aumente ou diminua.",
                "§ 1º As causas de aumento e de diminuição incidem sobre a pena resultante da segunda fase.",
                "§ 2º Na terceira fase a pena pode ficar abaixo do mínimo ou acima do máximo cominados.",
                HR),
        Article("Concurso material",
                "Quando o agente, mediante mais de uma ação ou omissão, pratica dois ou mais crimes, idênticos "
                "ou não, aplicam-se cumulativamente as penas privativas de liberdade em que haja incorrido.",
                "§ 1º No caso de aplicação cumulativa de penas de reclusão e de detenção, executa-se primeiro "
                "aquela.",
                "§ 2º Quando ao agente tiver sido aplicada pena privativa de liberdade, não suspensa, por um dos "
                "crimes, para os demais será incabível a substituição por pena restritiva de direitos."),
        Article("Concurso formal",
                "Quando o agente, mediante uma só ação ou omissão, pratica dois ou mais crimes, idênticos ou não, "
                "aplica-se a mais grave das penas cabíveis ou, se iguais, somente uma delas, mas aumentada, em "
                "qualquer caso, de um sexto até metade.",
                "Parágrafo único. As penas aplicam-se, entretanto, cumulativamente, se a ação ou omissão é "
                "dolosa e os crimes concorrentes resultam de desígnios autônomos."),
        Article("Crime continuado",
                "Quando o agente, mediante mais de uma ação ou omissão, pratica dois ou mais crimes da mesma "
                "espécie e, pelas condições de tempo, lugar e maneira de execução, os subsequentes devem ser "
                "havidos como continuação do primeiro, aplica-se-lhe a pena de um só dos crimes, se idênticas, "
                "ou a mais grave, se diversas, aumentada, em qualquer caso, de um sexto a dois terços.",
                "Parágrafo único. A fração de aumento será escolhida conforme o número de crimes:",
                table("Aumento de pena no crime continuado (tabela da amostra)",
                      ("Número de crimes", "Aumento"),
                      ("2", "um sexto"), ("3", "um quinto"), ("4", "um quarto"),
                      ("5", "um terço"), ("6", "metade"), ("7 ou mais", "dois terços"))),
        Article("Multas no concurso de crimes",
                "No concurso de crimes, as penas de multa são aplicadas distinta e integralmente."),
        Article("Limite das penas",
                "O tempo de cumprimento das penas privativas de liberdade não pode ser superior a quarenta anos.",
                "§ 1º Quando o agente for condenado a penas privativas de liberdade cuja soma seja superior a "
                "quarenta anos, devem elas ser unificadas para atender ao limite máximo deste artigo.",
                "§ 2º Sobrevindo condenação por fato posterior ao início do cumprimento da pena, far-se-á nova "
                "unificação, desprezando-se, para esse fim, o período de pena já cumprido."),
        Article("Suspensão condicional da pena",
                "A execução da pena privativa de liberdade, não superior a dois anos, poderá ser suspensa por "
                "dois a quatro anos, desde que:",
                ol("o condenado não seja reincidente em crime doloso;",
                   "a culpabilidade, os antecedentes, a conduta social e a personalidade do agente, bem como os "
                   "motivos e as circunstâncias, autorizem a concessão do benefício;",
                   "não seja indicada ou cabível a substituição por pena restritiva de direitos."),
                "§ 1º Durante o prazo da suspensão, o condenado ficará sujeito às condições que o juiz "
                "estabelecer, entre as quais:",
                ul("proibição de frequentar determinados lugares;",
                   "proibição de ausentar-se da comarca onde reside sem autorização do juiz;",
                   "comparecimento pessoal e obrigatório a juízo, mensalmente, para informar e justificar suas "
                   "atividades."),
                "§ 2º A suspensão será revogada se, no curso do prazo, o beneficiário for condenado, em sentença "
                "irrecorrível, por crime doloso.",
                "§ 3º Expirado o prazo sem que tenha havido revogação, considera-se extinta a pena privativa de "
                "liberdade."),
        Article("Livramento condicional",
                "O juiz poderá conceder livramento condicional ao condenado a pena privativa de liberdade igual "
                "ou superior a dois anos, desde que:",
                ol("cumprida mais de um terço da pena, se o condenado não for reincidente em crime doloso e "
                   "tiver bons antecedentes;",
                   "cumprida mais da metade, se o condenado for reincidente em crime doloso;",
                   "comprovado bom comportamento durante a execução da pena e aptidão para prover a própria "
                   "subsistência mediante trabalho honesto;",
                   "tenha reparado, salvo efetiva impossibilidade de fazê-lo, o dano causado pela infração."),
                "Parágrafo único. As penas que correspondem a infrações diversas devem somar-se para efeito do "
                "livramento."),
        Article("Efeitos da condenação",
                "São efeitos da condenação, além da execução da pena:",
                ol("tornar certa a obrigação de indenizar o dano causado pelo crime;",
                   "a perda, em favor do Estado, dos instrumentos e do produto do crime, ressalvado o direito do "
                   "lesado ou de terceiro de boa-fé;",
                   "a perda de cargo, função pública ou mandato eletivo, nos casos e limites previstos em lei."),
                "Parágrafo único. Os efeitos de que trata o inciso III não são automáticos, devendo ser "
                "motivadamente declarados na sentença."),
        Article("Reabilitação",
                "A reabilitação alcança quaisquer penas aplicadas em sentença definitiva, assegurando ao condenado "
                "o sigilo dos registros sobre o seu processo e condenação.",
                "§ 1º A reabilitação poderá ser requerida decorridos dois anos do dia em que for extinta, de "
                "qualquer modo, a pena ou terminar sua execução.",
                "§ 2º Negada a reabilitação, poderá ser requerida novamente, a qualquer tempo, desde que o pedido "
                "seja instruído com novos elementos comprobatórios dos requisitos necessários.",
                "§ 3º A reabilitação será revogada, de ofício ou a requerimento do Ministério Público, se o "
                "reabilitado for condenado, como reincidente, por decisão definitiva, a pena que não seja de "
                "multa."),
    ]

# --- Código de Processo Penal (amostra) ---------------------------------------

def procedure_code():
    return [
        Heading("LIVRO I - DO PROCESSO EM GERAL",
                f'<font color="#800000"><b>{NOTICE}.</b></font> Os dispositivos desta amostra foram escritos '
                "para demonstrar o programa e não reproduzem o Código de Processo Penal em vigor."),
        Heading("TÍTULO I - DISPOSIÇÕES PRELIMINARES"),
        Article("Âmbito de aplicação",
                "O processo penal reger-se-á, em todo o território nacional, por este Código, ressalvadas as "
                "regras de tratados e convenções internacionais e as de leis especiais."),
        Article("Aplicação imediata da lei processual",
                "A lei processual penal aplica-se desde logo, sem prejuízo da validade dos atos realizados sob a "
                "vigência da lei anterior."),
        Heading("TÍTULO II - DO INQUÉRITO POLICIAL"),
        Article("Finalidade do inquérito",
                "O inquérito policial destina-se a reunir elementos de informação sobre a autoria e a "
                "materialidade da infração penal, servindo de base à propositura da ação penal."),
        Article("Instauração do inquérito",
                "Nos crimes de ação pública, o inquérito será iniciado:",
                ol("de ofício;",
                   "mediante requisição do Ministério Público, ou a requerimento do ofendido ou de quem tiver "
                   "qualidade para representá-lo."),
                "Parágrafo único. O requerimento conterá, sempre que possível, a narração do fato, a indicação "
                "do suspeito e a de testemunhas, com suas profissões e residências."),
        Article("Providências da autoridade policial",
                "Logo que tiver conhecimento da prática da infração penal, a autoridade policial deverá:",
                ol("dirigir-se ao local, providenciando para que não se alterem o estado e a conservação das "
                   "coisas até a chegada dos peritos;",
                   "apreender os objetos que tiverem relação com o fato;",
                   "colher todas as provas que servirem para o esclarecimento do fato e suas circunstâncias;",
                   "ouvir o ofendido e o indiciado;",
                   "determinar, se for o caso, que se proceda a exame de corpo de delito e a quaisquer outras "
                   "perícias.")),
        Article("Prazo para conclusão",
                "O inquérito deverá terminar no prazo de 10 (dez) dias, se o indiciado estiver preso, ou no prazo "
                "de 30 (trinta) dias, quando estiver solto.",
                "Parágrafo único. Quando o fato for de difícil elucidação e o indiciado estiver solto, a "
                "autoridade poderá requerer ao juiz a devolução dos autos para ulteriores diligências."),
        Heading("TÍTULO III - DA AÇÃO PENAL"),
        Article("Ação penal pública",
                "A ação penal pública é promovida por denúncia do Ministério Público, dependendo, quando a lei o "
                "exigir, de representação do ofendido ou de requisição do Ministro da Justiça."),
        Article("Requisitos da denúncia",
                "A denúncia ou queixa conterá:",
                ul("a exposição do fato criminoso, com todas as suas circunstâncias;",
                   "a qualificação do acusado ou esclarecimentos pelos quais se possa identificá-lo;",
                   "a classificação do crime;", "o rol das testemunhas, quando necessário.")),
        Heading("TÍTULO IV - DA PROVA"),
        Heading("CAPÍTULO I - DISPOSIÇÕES GERAIS SOBRE A PROVA",
                "Neste título a palavra prova aparece muitas vezes: é um bom termo para experimentar a busca."),
        Article("Livre apreciação da prova",
                "O juiz formará sua convicção pela livre apreciação da prova produzida em contraditório judicial, "
                "não podendo fundamentar sua decisão exclusivamente nos elementos informativos colhidos na "
                "investigação, ressalvadas as provas cautelares, não repetíveis e antecipadas."),
        Article("Ônus da prova",
                "A prova da alegação incumbirá a quem a fizer, sendo facultado ao juiz de ofício:",
                ol("ordenar, mesmo antes de iniciada a ação penal, a produção antecipada de provas consideradas "
                   "urgentes e relevantes;",
                   "determinar, no curso da instrução, a realização de diligências para dirimir dúvida sobre "
                   "ponto relevante.")),
        Article("Provas ilícitas",
                "São inadmissíveis, devendo ser desentranhadas do processo, as provas obtidas em violação a "
                "normas constitucionais ou legais.",
                "§ 1º São também inadmissíveis as provas derivadas das ilícitas, salvo quando não evidenciado o "
                "nexo de causalidade entre umas e outras.",
                "§ 2º Preclusa a decisão de desentranhamento da prova declarada inadmissível, esta será "
                "inutilizada por decisão judicial."),
        Heading("CAPÍTULO II - DO EXAME DE CORPO DE DELITO E DAS PERÍCIAS"),
        Heading("Seção I - Das perícias em geral"),
        Article("Exame de corpo de delito",
                "Quando a infração deixar vestígios, será indispensável o exame de corpo de delito, direto ou "
                "indireto, não podendo supri-lo a confissão do acusado."),
        Article("Peritos",
                "O exame de corpo de delito e outras perícias serão realizados por perito oficial, portador de "
                "diploma de curso superior.",
                "Parágrafo único. Na falta de perito oficial, o exame será realizado por duas pessoas idôneas, "
                "escolhidas de preferência entre as que tiverem habilitação técnica relacionada com a natureza "
                "do exame."),
        Heading("Seção II - Da cadeia de custódia"),
        Article("Conceito de cadeia de custódia",
                "Considera-se cadeia de custódia o conjunto de todos os procedimentos utilizados para manter e "
                "documentar a história cronológica do vestígio, para rastrear sua posse e manuseio desde o "
                "reconhecimento até o descarte."),
        Heading("Subseção I - Do recolhimento dos vestígios"),
        Article("Recolhimento",
                "O recolhimento dos vestígios será realizado preferencialmente por perito oficial, que dará o "
                "encaminhamento necessário para a central de custódia, mesmo quando for necessária a realização "
                "de exames complementares."),
        Heading("Subseção II - Do armazenamento dos vestígios"),
        Article("Central de custódia",
                "Todos os órgãos de perícia oficial deverão ter uma central de custódia destinada à guarda e "
                "controle dos vestígios, registrando-se a entrada e a saída de cada item.",
                table("Registro de movimentação de vestígio (modelo da amostra)",
                      ("Data", "Vestígio", "Responsável", "Destino"),
                      ("02/03", "Objeto metálico", "Perito A", "Laboratório"),
                      ("05/03", "Objeto metálico", "Perito B", "Central de custódia"))),
        Heading("CAPÍTULO III - DA PROVA TESTEMUNHAL"),
        Article("Dever de depor",
                "Toda pessoa poderá ser testemunha e não poderá eximir-se da obrigação de depor, salvo nos casos "
                "previstos em lei.",
                "Parágrafo único. A testemunha fará, sob palavra de honra, a promessa de dizer a verdade do que "
                "souber e lhe for perguntado."),
        Article("Forma do depoimento",
                "O depoimento será prestado oralmente, não sendo permitido à testemunha trazê-lo por escrito.",
                "Parágrafo único. Não será vedada à testemunha, entretanto, breve consulta a apontamentos."),
        Heading("CAPÍTULO IV - DA PROVA DOCUMENTAL"),
        Article("Documentos",
                "Consideram-se documentos quaisquer escritos, instrumentos ou papéis, públicos ou particulares.",
                "Parágrafo único. À fotografia do documento, devidamente autenticada, se dará o mesmo valor do "
                "original."),
        Heading("LIVRO II - DOS PROCESSOS EM ESPÉCIE"),
        Heading("TÍTULO I - DO PROCESSO COMUM"),
        Heading("CAPÍTULO I - DA INSTRUÇÃO CRIMINAL"),
        Article("Recebimento da denúncia",
                "Oferecida a denúncia ou queixa, o juiz, se não a rejeitar liminarmente, recebê-la-á e ordenará a "
                "citação do acusado para responder à acusação, por escrito, no prazo de 10 (dez) dias."),
        Article("Audiência de instrução",
                "Na audiência de instrução e julgamento, a ser realizada no prazo máximo de 60 (sessenta) dias, "
                "proceder-se-á, nesta ordem:",
                ol("à tomada de declarações do ofendido;",
                   "à inquirição das testemunhas arroladas pela acusação e pela defesa;",
                   "aos esclarecimentos dos peritos;", "às acareações e ao reconhecimento de pessoas e coisas;",
                   "ao interrogatório do acusado."),
                "Parágrafo único. As provas serão produzidas numa só audiência, podendo o juiz indeferir as "
                "consideradas irrelevantes, impertinentes ou protelatórias."),
        Heading("CAPÍTULO II - DO PROCEDIMENTO DO JÚRI"),
        Article("Competência do júri",
                "Compete ao Tribunal do Júri o julgamento dos crimes dolosos contra a vida, tentados ou "
                "consumados."),
        Heading("TÍTULO II - DOS PROCESSOS ESPECIAIS"),
        Article("Crimes de responsabilidade de funcionários",
                "Nos crimes afiançáveis de responsabilidade dos funcionários públicos, a denúncia ou queixa será "
                "instruída com documentos ou justificação que façam presumir a existência do delito."),
        Heading("LIVRO III - DAS NULIDADES E DOS RECURSOS EM GERAL"),
        Heading("TÍTULO I - DAS NULIDADES"),
        Article("Prejuízo",
                "Nenhum ato será declarado nulo se da nulidade não resultar prejuízo para a acusação ou para a "
                "defesa."),
        Heading("TÍTULO II - DOS RECURSOS EM GERAL"),
        Heading("CAPÍTULO I - DISPOSIÇÕES GERAIS SOBRE OS RECURSOS"),
        Article("Interposição do recurso",
                "O recurso poderá ser interposto por petição ou por termo nos autos, assinado pelo recorrente ou "
                "por seu representante.",
                "Parágrafo único. Salvo hipótese de má-fé, a parte não será prejudicada pela interposição de um "
                "recurso por outro."),
    ]


def main():
    here = pathlib.Path(__file__).resolve().parent
    write(here, "cpenal", "Código Penal", penal_code())
    write(here, "cpropenal", "Código de Processo Penal", procedure_code())
    (here / "origem.txt").write_bytes(SOURCE_RECORD.encode("ascii"))


if __name__ == "__main__":
    main()
